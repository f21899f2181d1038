/*
 * Remembers the names of visited scenes and turns the back key into one step back. Scenes are
 * pushed once they are current, so the top of the stack is normally the one on screen, and going
 * back removes it and opens the one beneath. A key press is offered first to the side menu, then
 * to the keyboard, then to an open overlay; only after these does it leave the scene or ask about
 * exiting.
 */
#include "kit/navigation/BackEvent.h"

#include "kit/navigation/Panels.h"
#include "kit/navigation/Wait.h"
#include "kit/routes/CatalogueRoutes.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/NativeUi.h"

namespace kormela {

BackEvent::BackEvent(ui::Navigator& navigator, const Panels& panels, Device& device, NativeUi& nativeUi)
    : navigator_(navigator), panels_(panels), device_(device), nativeUi_(nativeUi)
{}

void BackEvent::installKeyHandler(EventLoop& loop)
{
    loop.key.connect(lifetime_, [this](KeyEvent& event) { onKey(event); });
}

void BackEvent::addToStack(const std::optional<ui::SceneOptions>& options)
{
    const QString scene = navigator_.currentScene();
    // Only the top is compared, so a scene may occur again deeper down. Options passed for a scene
    // already on top are dropped.
    if (stack_.endsWith(scene))
        return;
    stack_.append(scene);
    // Stored under the scene's name, so a later push of the same scene with options replaces them.
    if (options)
        backOptions_[scene] = *options;
}

void BackEvent::toPrevScene(const ui::SceneOptions& options)
{
    // The flag stays set until the overlay's callback runs, so a second call in between cannot
    // remove another scene.
    if (std::exchange(isGoingBack_, true))
        return;
    func::showOverlay(navigator_, lifetime_, [this, options] {
        isGoingBack_ = false;
        // From home, A, B this removes B and opens A. With a single entry the stack becomes empty
        // and home is opened.
        if (!stack_.isEmpty())
            stack_.removeLast();
        if (stack_.isEmpty())
            navigator_.gotoScene(routes::home);
        else
            navigator_.gotoSceneNamed(QString(stack_.last()), options);
    });
}

void BackEvent::onKey(KeyEvent& event)
{
    if (device_.info().isIos() || (event.keyName != u"back" && event.keyName != u"b"))
        return;
    // Consumed in every phase, while only Down acts, so one press makes one step.
    event.isConsumed = true;
    if (event.phase != KeyEvent::Phase::Down)
        return;

    if (panels_._slidemenu && panels_._slidemenu->isShown())
        panels_._slidemenu->hide();
    else if (panels_.keyboard && panels_.keyboard->isShown())
        panels_.keyboard->hide();
    else if (!isGoingBack_)
        goBack();
}

void BackEvent::goBack()
{
    const QString overlay = navigator_.currentOverlay();
    const QString scene = navigator_.currentScene();
    // While the wait overlay is up the key does nothing, since a scene change may be under way
    // behind it.
    if (overlay == routes::wait)
        return;
    // The start-up overlay shows nothing, so to the player there is nothing to close.
    if (!overlay.isEmpty() && overlay != routes::dataLoading)
        navigator_.hideOverlay(ui::fade());
    else if (scene == routes::splash || scene == routes::home)
        askToExit();
    else
        toPrevScene(backOptions_[scene]);
}

void BackEvent::askToExit()
{
    const Alert question{u"Выход"_qs, u"Действительно ли вы хотите выйти?"_qs, {u"ОК"_qs, u"Отмена"_qs}};
    // Button 0 is the first label, the confirming one; any other answer leaves the game running.
    nativeUi_.showAlert(lifetime_, question, [this](int button) {
        if (button == 0)
            device_.requestExit();
    });
}

} // namespace kormela
