/// Offers the shop to a player who seems to be stuck, but not more often than every ten minutes.
#pragma once

namespace kormela {
class Clock;
class TimeEvents;
} // namespace kormela

namespace kormela::puzzle {

struct OpenPuzzle;

class ShopPrompts {
public:
    ShopPrompts(OpenPuzzle& puzzle, const Clock& clock, TimeEvents& timeEvents)
        : puzzle_(puzzle), clock_(clock), timeEvents_(timeEvents)
    {}

    void afterTap();
    /// After a letter or a backspace.
    void afterKeystroke();
    void onHintAsked();

private:
    /// False when the last prompt is too recent.
    bool prompt();

    OpenPuzzle& puzzle_;
    const Clock& clock_;
    TimeEvents& timeEvents_;
};

} // namespace kormela::puzzle
