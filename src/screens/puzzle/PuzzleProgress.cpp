#include "screens/puzzle/PuzzleProgress.h"

#include "model/catalogue/Catalog.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/puzzle/Letter.h"
#include "model/settings/ConfigManager.h"
#include "platform/NativeUi.h"
#include "screens/puzzle/Feedback.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "screens/puzzle/PuzzleWin.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/config/TimeEvents.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kormela::puzzle {
namespace {

constexpr std::array MILESTONES{15, 50, 75, 90};

/// The first milestone that a share has not reached.
auto nextMilestone(double share)
{
    return std::ranges::upper_bound(MILESTONES, share);
}

} // namespace

void PuzzleProgress::onLoaded()
{
    puzzle_.counts = {puzzle_.gridManager->getCountCompletedQuestions(), puzzle_.gridManager->getCountTotalQuestions()};
    // Known from now on, because the screen can be hidden, and the time stored, before it has come in.
    puzzle_.solvingTime = with_.storage.getSolvingTime(puzzle_.id);
    savePercent();
    with_.storage.setSolvingStart(puzzle_.id);
}

void PuzzleProgress::onHintAsked()
{
    if (puzzle_.counts.completed == 0)
        with_.storage.trySetStatusFromOpenNewToBegan(puzzle_.id);
}

void PuzzleProgress::onHintLetter(const grid_event::InsertHintLetter& event)
{
    for (const Letter* letter : event.letters)
        if (!letter->getRightChar().isEmpty())
            puzzle_.dataSave.push_back(SaveEntry::of(*letter));
    // The letter is stored before it is paid for, so that an end of the process in between costs nothing.
    with_.saveManager.saveData(puzzle_.folder.name, puzzle_.dataSave);
    with_.config.useHint();
    with_.config.save();
    if (event.countCompleted == 0)
        with_.storage.trySetStatusFromOpenNewToBegan(puzzle_.id);
}

void PuzzleProgress::onQuestionComplete(const grid_event::QuestionComplete& event)
{
    puzzle_.lastCounts = std::exchange(puzzle_.counts, {event.countCompleted, event.countTotal});
    if (with_.config.getAlert())
        with_.nativeUi.showToast(u"Правильно!"_qs);
    with_.feedback.vibrateAndPlay(Sound::Answer);

    if (event.countCompleted == event.countTotal)
        with_.win.onWin();
    else
        onClueSolved();
    puzzle_.view().setProgressComplete(event.countCompleted, event.countTotal);
}

void PuzzleProgress::showProgress() const
{
    puzzle_.view().setProgressLinePercents({nextMilestone(puzzle_.counts.share()), MILESTONES.end()});
    puzzle_.view().setProgressComplete(puzzle_.counts.completed, puzzle_.counts.total);
}

void PuzzleProgress::saveSolvingTime()
{
    if (!with_.storage.isCompletedScanword(puzzle_.id))
        with_.storage.saveSolvingTime(puzzle_.id, puzzle_.solvingTime);
}

void PuzzleProgress::onClueSolved()
{
    // Every commit waits for the disk, and this runs between a tap and its frame.
    with_.catalog.transaction([this] {
        with_.storage.saveWords(puzzle_.id, puzzle_.gridManager->getJsonSaveIdWords());
        saveSolvingTime();
        savePercent();
    });
    with_.timeEvents.updateLastCurrectVaveTime();
    if (with_.win.scoresWord()) {
        with_.config.addScore(1);
        with_.analytics.postScore(with_.config.getScore());
        with_.firstSession.incParam(u"words"_qs);
    }
    showPercentMessage();
}

void PuzzleProgress::savePercent()
{
    // Rounding down reaches 100 only with the last clue.
    const int percent = static_cast<int>(puzzle_.counts.share());
    if (percent == 0 && puzzle_.counts.completed > 0)
        with_.storage.trySetStatusFromOpenNewToBegan(puzzle_.id);
    else
        with_.storage.setPercentComplete(puzzle_.id, percent);
}

void PuzzleProgress::showPercentMessage()
{
    const double share = puzzle_.counts.share();
    const auto before = nextMilestone(std::exchange(puzzle_.previousPercent, share));
    const auto now = nextMilestone(share);
    if (now > before && with_.config.getPopupPercent())
        puzzle_.view().showMessagePercentComplete(*std::prev(now));
}

} // namespace kormela::puzzle
