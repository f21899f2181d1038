/// The last win step: takes the player's own clue for the least interesting answer, and sends it with the poll.
#pragma once

#include "base/Lifetime.h"
#include "screens/win/IView.h"
#include "screens/win/WinStep.h"

namespace kormela {
class ApiServer;
class BackEvent;
} // namespace kormela

namespace kormela::win {

class ProposeQuestion {
public:
    ProposeQuestion(ApiServer& apiServer, BackEvent& backEvent) : apiServer_(apiServer), backEvent_(backEvent) {}

    void create(Ref<IProposeQuestionView> view, const WinStepParams& params);
    void onShow(ui::Phase phase);
    /// The text was edited.
    void proposeTextListener(const QString& text) { proposal_ = text; }
    void onTapButtonSendProposeQuestion();
    void onTapBack();

private:
    ApiServer& apiServer_;
    BackEvent& backEvent_;
    Ref<IProposeQuestionView> view_;
    WinStepParams params_;
    QString proposal_;
};

} // namespace kormela::win
