/*
 * Watches taps and keystrokes for signs that the player needs help, then shows the shop message.
 * Taps are judged by the times kept in TimeEvents, keystrokes by a count kept in the open puzzle.
 * Both go through prompt(), which enforces the shared pause.
 */
#include "screens/puzzle/ShopPrompts.h"

#include "model/puzzle/Question.h"
#include "platform/Clock.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "services/config/TimeEvents.h"

#include <utility>

namespace kormela::puzzle {
namespace {

constexpr Seconds PAUSE_BETWEEN_PROMPTS{600};
/// A word solved this soon after coming back to the game was probably looked up elsewhere.
constexpr Seconds QUICK_ANSWER{20};
constexpr Seconds STUCK_TIME{90};
constexpr double STUCK_PERCENT = 80;
constexpr int KEYSTROKES_PER_LETTER = 3;

} // namespace

void ShopPrompts::afterTap()
{
    const UnixTime lastWord = timeEvents_.getLastCurrectVaveTime();
    const Seconds answeredAfter{lastWord - timeEvents_.getLastSuspendTime()};
    // A word solved before the last suspend gives a negative difference, so only one solved 1 to
    // 19 seconds after it counts.
    const bool hasLookedUp = answeredAfter > Seconds::zero() && answeredAfter < QUICK_ANSWER;
    const bool isStuck =
        Seconds(clock_.unixTime() - lastWord) > STUCK_TIME && puzzle_.gridManager->getPercentComplete() > STUCK_PERCENT;

    // A refused prompt leaves both times as they were, so the next tap can still find the same
    // signs.
    if ((hasLookedUp || isStuck) && prompt()) {
        timeEvents_.setLastSuspendTime();
        timeEvents_.setLastCurrectVaveTime();
    }
}

void ShopPrompts::afterKeystroke()
{
    puzzle_.lastKeystrokes = puzzle_.keystrokes;
    const Question* question = puzzle_.gridManager->getSelectQuestion();
    // With five letters of which two are right, the ninth keystroke on the same question prompts:
    // (5 - 2) * 3. Moving to another question starts again at 1.
    if (std::exchange(puzzle_.lastInputQuestion, question) != question)
        puzzle_.keystrokes = 1;
    else if (question && ++puzzle_.keystrokes ==
                             (question->getCountLetters() - question->getCountTrueLetters()) * KEYSTROKES_PER_LETTER)
        prompt();
}

void ShopPrompts::onHintAsked()
{
    puzzle_.lastKeystrokes = std::exchange(puzzle_.keystrokes, 0);
}

bool ShopPrompts::prompt()
{
    if (Seconds(clock_.unixTime() - timeEvents_.getLastShowPopupBuy()) <= PAUSE_BETWEEN_PROMPTS)
        return false;
    timeEvents_.updateLastShowPopupBuy();
    puzzle_.view().showMessageAccentShop();
    return true;
}

} // namespace kormela::puzzle
