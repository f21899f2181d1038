/// Asks, at most once in three days, whether the player likes the game, and leads to a place for a review.
#pragma once

#include "base/Lifetime.h"
#include "platform/NativeUi.h"

#include <QString>

#include <map>
#include <optional>

namespace kormela {

class Clock;
class Device;
class Preferences;
struct Deployment;

class FeedbackDialog {
public:
    /// The game's page in each platform's store, by the platform's id.
    using StorePages = std::map<QString, QString>;

    FeedbackDialog(Clock& clock, Device& device, NativeUi& nativeUi, Preferences& preferences,
                   const Deployment& deployment);

    /// Only the first call counts.
    void init(const StorePages& storePages);

    /// The very first call only starts the wait.
    void showIfPossibly();
    /// Whatever the time, but only when the prompt has been expressly allowed.
    void showIfComplete(int count, int neededCount);
    void incCountEventsForFeedback();

private:
    using Answer = void (FeedbackDialog::*)(int button);

    void ask(const Alert& question, Answer onAnswer);
    void ListenerYesNo(int button);
    void listenerVk(int button);
    void listenerGP(int button);
    void conclude(int button, void (FeedbackDialog::*openPage)());
    void openVkFeedback();
    void openMarketFeedback();
    void restartWait();
    qint64 countEvents() const;

    Clock& clock_;
    Device& device_;
    NativeUi& nativeUi_;
    Preferences& preferences_;
    const Deployment& deployment_;
    std::optional<StorePages> storePages_;
    Lifetime lifetime_;
};

} // namespace kormela
