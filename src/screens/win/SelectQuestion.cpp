/*
 * Presents the poll twice over one shared `QuestionData`. The first pass finds no worst entry and
 * asks for it; the second finds it stored and asks for the best. Each pass stores the pick and
 * calls the listener, or leaves if there is none.
 */
#include "screens/win/SelectQuestion.h"

#include "kit/navigation/BackEvent.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/win/PollEntries.h"
#include "services/api/ApiServer.h"

namespace kormela::win {

void SelectQuestion::create(Ref<ISelectQuestionView> view, const WinStepParams& params)
{
    // The view, parameters and mode come first, because the background path and the entries below
    // are worked out from them.
    view_ = std::move(view);
    params_ = params;
    mode_ = params_.questionData->worst ? PollMode::Best : PollMode::Worst;
    view_->createWindow(winQuestionOptions(mode_));
    view_->fillBackground(getBackgroundPath());
    view_->createListQuestions(entries());
}

void SelectQuestion::onTapButtonNext()
{
    QuestionData& data = *params_.questionData;
    (mode_ == PollMode::Worst ? data.worst : data.best) = view_->getSelectedVave();
    // A copy: the next step is this presenter again, and replaces the parameters while the listener runs.
    if (const auto listener = params_.listener)
        listener();
    else
        onTapBack();
}

void SelectQuestion::onTapBack()
{
    const QuestionData& data = *params_.questionData;
    // Skipping either poll leaves its entry unset, so nothing is sent.
    if (data.worst && data.best)
        with_.apiServer.setUserQuestion(params_.puzzle.scanword_id, {*data.worst, *data.best}, {});
    with_.backEvent.toPrevScene();
}

QString SelectQuestion::getBackgroundPath() const
{
    return u"Images/Win/background-%1.png"_qs.arg(mode_ == PollMode::Worst ? u"worst"_qs : u"best"_qs);
}

QStringList SelectQuestion::entries() const
{
    const WinParams& puzzle = params_.puzzle;
    // A path that came with the puzzle wins over the storage's. With neither, the list stays
    // empty.
    const auto folder =
        puzzle.pathToScanword ? puzzle.pathToScanword : with_.storage.getScanwordPath(puzzle.scanword_id);
    return folder ? readPollEntries(with_.files, {*folder, puzzle.systemDirectory}) : QStringList();
}

} // namespace kormela::win
