/*
 * Turns the last solved clue into a stored result, a reward and the start of the win flow. onWin()
 * settles whether the puzzle pays, commits its status and time, credits the reward and then hands
 * the outcome to the win flow. Two preferences limit what the example earns: a mark set when it
 * pays, and a count of its scored words that scoresWord() keeps while the other clues are being
 * solved.
 */
#include "screens/puzzle/PuzzleWin.h"

#include "base/Text.h"
#include "kit/routes/WinRoutes.h"
#include "model/catalogue/Catalog.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/ConfigManager.h"
#include "platform/NativeUi.h"
#include "platform/Preferences.h"
#include "screens/puzzle/Feedback.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "services/account/AchievementSolvedList.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/api/ServerLog.h"
#include "services/config/RemoteConfig.h"
#include "services/crash/SessionLog.h"

namespace kormela::puzzle {

void PuzzleWin::onWin()
{
    puzzle_.isCompleted = true;
    // Asked before pay(), which sets the mark that pays() reads. Asked afterwards, the first win
    // of the example would reach the win flow as unpaid.
    const bool isPaid = pays();
    const int reward = isPaid ? with_.remoteConfig.getWinReward() : 0;
    store();
    if (isPaid)
        pay(reward);

    puzzle_.view().hideKeyboard();
    with_.adManager.hide(AdType::Banner);
    with_.feedback.play(Sound::Complete);
    with_.winFlow.init({.scanword_id = puzzle_.id,
                        .winReward = reward,
                        .isPaid = isPaid,
                        .pathToScanword = puzzle_.folder.name,
                        .systemDirectory = puzzle_.folder.base});

    if (isPaid) {
        with_.firstSession.incParam(u"scanwords"_qs);
        with_.firstSession.incParam(u"hint_scanword_complete"_qs, reward);
    }
}

bool PuzzleWin::pays() const
{
    return !puzzle_.isExample() || !with_.preferences.isSet(PREFERENCE_EXAMPLE_SOLVED);
}

bool PuzzleWin::scoresWord()
{
    if (!puzzle_.isExample())
        return true;
    if (!pays())
        return false;
    // In one go, every word but the last earns a point: the last one wins the puzzle instead.
    const int scored = with_.preferences.value(PREFERENCE_EXAMPLE_WORDS_SCORED).toInt();
    // With 10 words in the example, the stored count runs from 0 to 9: nine words score, and at 9
    // the limit of 10 - 1 refuses more.
    if (scored >= puzzle_.counts.total - 1)
        return false;
    // Counted first, for the same reason as the mark below.
    with_.preferences.save(PREFERENCE_EXAMPLE_WORDS_SCORED, scored + 1);
    return true;
}

void PuzzleWin::pay(int reward)
{
    // Marked first: an end of the process in between may cost the example's reward, but never pays it twice.
    if (puzzle_.isExample())
        with_.preferences.save(PREFERENCE_EXAMPLE_SOLVED, true);
    // One write of the settings holds both, so the puzzle is never counted without its reward.
    with_.config.addHints(reward);
    with_.config.setSolved(with_.config.getSolved() + 1);
    puzzle_.view().setCountHints(with_.config.getHints());

    // The count already includes this puzzle: with 9 solved before, both calls get 10.
    showAchievementToast(with_.config.getSolved());
    unlockAchievements(with_.config.getSolved());
    with_.serverLog.logHints(u"win_scanword"_qs);
}

void PuzzleWin::store()
{
    // One transaction, so that a puzzle is not stored as complete without its final time.
    with_.catalog.transaction([this] {
        with_.storage.setScanwordStatusComplete(puzzle_.id);
        with_.storage.saveSolvingTime(puzzle_.id, puzzle_.solvingTime);
    });
}

void PuzzleWin::showAchievementToast(int solved)
{
    // Empty when there is no further achievement to announce, and then no toast appears.
    const auto remaining = with_.achievements.remainingToNext(solved);
    if (!remaining)
        return;
    // The three forms are the Russian plurals that go with 1, 2 and 5.
    const QString noun = getNumEnding(*remaining, {u"сканворд"_qs, u"сканворда"_qs, u"сканвордов"_qs});
    with_.nativeUi.showToast(u"До следующего достижения осталось разгадать ещё %1 %2"_qs.arg(*remaining).arg(noun),
                             ToastDuration::Long);
}

void PuzzleWin::unlockAchievements(int solved)
{
    // The same id goes to the game service, the analytics and the session log; an empty list does
    // nothing.
    for (const Achievement& achievement : with_.achievements.reached(solved)) {
        with_.gameServices.unlockAchievement(achievement.id);
        with_.analytics.unlockAchievement(achievement.id);
        with_.sessionLog.adEvent({{u"achievement"_qs, achievement.id}});
    }
}

} // namespace kormela::puzzle
