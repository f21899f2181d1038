#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "screens/win/HintsGrantedScene.h"
#include "screens/win/MarkAndCommentScene.h"
#include "screens/win/ProposeQuestionScene.h"
#include "screens/win/SelectQuestionScene.h"
#include "screens/win/WinPresenter.h"

namespace kormela {

std::shared_ptr<WinFlow> addWinScenes(ui::SceneManager& scenes, Services& services)
{
    using namespace win;

    const auto hints = std::make_shared<HintsGranted>(services.backEvent);
    scenes.add(routes::HintsGranted, [hints] { return std::make_unique<HintsGrantedScene>(*hints); });

    const auto mark = std::make_shared<MarkAndComment>(
        MarkAndComment::Collaborators{services.clock, services.files, services.nativeUi, services.storage,
                                      services.user, services.apiServer, services.accountSignIn, services.backEvent});
    scenes.add(routes::WinMarkAndComment,
               [mark, &services] { return std::make_unique<MarkAndCommentScene>(*mark, services.adManager); });

    const auto poll = std::make_shared<SelectQuestion>(
        SelectQuestion::Collaborators{services.files, services.storage, services.apiServer, services.backEvent});
    scenes.add(routes::WinQuestion, [poll] { return std::make_unique<SelectQuestionScene>(*poll); });

    const auto proposal = std::make_shared<ProposeQuestion>(services.apiServer, services.backEvent);
    scenes.add(routes::ProposeQuestion,
               [proposal, &services] { return std::make_unique<ProposeQuestionScene>(*proposal, services.nativeUi); });

    return std::make_shared<WinPresenter>(scenes);
}

} // namespace kormela
