/*
 * Keeps the latest typed clue and, on sending, passes it on with the poll's worst and best
 * answers, then thanks the player and goes back. create drops any earlier clue. params must carry
 * questionData, which is dereferenced unchecked.
 */
#include "screens/win/ProposeQuestion.h"

#include "kit/navigation/BackEvent.h"
#include "services/api/ApiServer.h"

namespace kormela::win {

void ProposeQuestion::create(Ref<IProposeQuestionView> view, const WinStepParams& params)
{
    view_ = std::move(view);
    params_ = params;
    proposal_.clear();
}

void ProposeQuestion::onShow(ui::Phase phase)
{
    if (phase == ui::Phase::Will)
        view_->setVaveForReplace(params_.questionData->worst.value_or(QString()));
}

void ProposeQuestion::onTapButtonSendProposeQuestion()
{
    const QuestionData& data = *params_.questionData;
    apiServer_.setUserQuestion(params_.puzzle.scanword_id,
                               {data.worst.value_or(QString()), data.best.value_or(QString())}, proposal_);
    view_->showThanksToast();
    backEvent_.toPrevScene();
}

void ProposeQuestion::onTapBack()
{
    backEvent_.toPrevScene();
}

} // namespace kormela::win
