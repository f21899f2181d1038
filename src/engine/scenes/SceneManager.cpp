/*
 * Turns requests for scenes and overlays into changes that run one after another from a queue. A
 * change empties a slot with `leave`, fills it with `enter`, or does both, and the scene's phases
 * run along the way. An effect puts off the rest of a step: it waits in the slot's `afterEffect`
 * until the effect ends or the next `leave` finishes it early.
 */
#include "engine/scenes/SceneManager.h"

#include "base/Error.h"
#include "engine/Stage.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "platform/EventLoop.h"

#include <cmath>

namespace kormela::ui {
namespace {

/// Shows a layer partly: 0 is gone, 1 fully there.
void applyEffect(Group& layer, Effect::Kind kind, double presence)
{
    constexpr double SMALLEST_SCALE = 0.6;
    const double scale = kind == Effect::Kind::ZoomOutInFade ? std::lerp(SMALLEST_SCALE, 1.0, presence) : 1;
    layer.setAlpha(presence);
    layer.setScale(scale);
    // This keeps the centre in place: at presence 0.5 the scale is 0.8, and a centre at 200 lands
    // on 160 + 40 = 200.
    layer.setPosition(ScreenGeometry::center * (1 - scale));
}

} // namespace

SceneManager::SceneManager(Stage& stage) : stage_(stage), layers_(stage.root().addGroup())
{
    layers_.toBack();
    scene_.layer = &layers_.addGroup();
    modalShield_ = &layers_.addBackdrop(TRANSPARENT);
    modalShield_->setVisible(false);
    overlay_.layer = &layers_.addGroup();
}

SceneManager::~SceneManager()
{
    // The objects go first, while the scenes and presenters that their listeners use are still there.
    layers_.removeSelf();
    stage_.loop().releaseNow();
}

void SceneManager::gotoSceneNamed(const QString& name, const SceneOptions& options)
{
    request({name, options}, [this, name, options] {
        leave(overlay_, {});
        leave(scene_, {});
        enter(scene_, name, options);
    });
}

void SceneManager::showOverlayNamed(const QString& name, const SceneOptions& options)
{
    request({name, options, true}, [this, name, options] {
        leave(overlay_, {});
        // This has to follow `leave`, which hides the shield when it closes an earlier overlay.
        modalShield_->setVisible(options.isModal);
        enter(overlay_, name, options);
    });
}

void SceneManager::hideOverlay(Effect effect)
{
    if (overlay_.scene)
        hideOverlay(*overlay_.scene, effect);
}

void SceneManager::hideOverlay(const SceneBase& overlay, Effect effect)
{
    enqueue(guarded(overlay, [this, &overlay, effect] {
        // By the time this runs, another overlay may have taken the place. One that is already
        // hiding is left alone, as a second `leave` would cut its effect short.
        if (overlay_.scene.get() == &overlay && !overlay_.isHiding)
            leave(overlay_, effect);
    }));
}

void SceneManager::removeScene(const QString& name)
{
    // A scene that removes itself once hidden may be on its way to itself: the next entry must build a new one.
    if (scene_.name == name && !scene_.scene) {
        // It is taken out of `built_` at once, so that the `enter` still to come in this change
        // does not find it. Only the disposal waits its turn.
        if (const auto removed = built_.extract(name))
            enqueue([this, scene = removed.mapped()] { dispose(scene); });
        return;
    }
    enqueue([this, name] {
        if (scene_.name == name)
            leave(scene_, {});
        if (const auto removed = built_.extract(name))
            dispose(removed.mapped());
    });
}

void SceneManager::request(const SceneRequest& request, std::function<void()> change)
{
    if (!factories_.contains(request.name))
        throw Error(u"no scene is named %1"_qs.arg(request.name));
    requested.emit(request);
    enqueue(std::move(change));
}

void SceneManager::enqueue(std::function<void()> change)
{
    changes_.push_back(std::move(change));
    // A call from inside a change only adds to the queue; the loop below, already running, gets to
    // it.
    if (std::exchange(isChanging_, true))
        return;
    // One event around them all, so that nothing which they remove is freed under the caller.
    stage_.loop().dispatch([this] {
        while (!changes_.empty()) {
            // The change is taken off the queue before it runs, since it may add others.
            const auto next = std::move(changes_.front());
            changes_.pop_front();
            stage_.loop().dispatch(next);
        }
        isChanging_ = false;
    });
}

void SceneManager::enter(Slot& slot, const QString& name, const SceneOptions& options)
{
    const bool isOverlay = &slot == &overlay_;
    const bool isBuilt = !isOverlay && built_.contains(name);
    const std::shared_ptr<SceneBase> scene = isBuilt ? built_[name] : factories_.at(name)();
    slot.name = name;
    slot.scene = scene;
    scene->setParams(options.params);
    if (!isBuilt) {
        if (!isOverlay)
            built_[name] = scene;
        scene->manager_ = this;
        scene->view_ = &slot.layer->addGroup();
        runPhase([&] { scene->build(); });
    }

    scene->view_->setVisible(true);
    show(*scene, Phase::Will);
    play(slot, options.effect, true, [this, scene] { show(*scene, Phase::Did); });
}

void SceneManager::show(SceneBase& scene, Phase phase)
{
    runPhase([&] { scene.show(phase); });
    runPhase([&] { shown.emit(scene); });
}

void SceneManager::leave(Slot& slot, Effect effect)
{
    // A running entry thus completes its `Did` phase before hiding starts. A running exit empties
    // the slot, so `slot.scene` is read only afterwards.
    finishEffect(slot);
    const std::shared_ptr<SceneBase> scene = slot.scene;
    if (!scene)
        return;

    slot.isHiding = true;
    stage_.setKeyboardFocus(nullptr);
    runPhase([&] { scene->hide(Phase::Will); });
    play(slot, effect, false, [this, &slot, scene] {
        scene->view_->setVisible(false);
        // The slot is emptied before the last phase, which `removeScene` relies on to recognise a
        // scene on its way out. A scene's name stays until the next one enters.
        slot.scene.reset();
        slot.isHiding = false;
        const bool isOverlay = &slot == &overlay_;
        if (isOverlay) {
            slot.name.clear();
            modalShield_->setVisible(false);
        }
        runPhase([&] { scene->hide(Phase::Did); });
        if (isOverlay)
            dispose(scene);
    });
}

void SceneManager::play(Slot& slot, Effect effect, bool isEntering, std::function<void()> then)
{
    if (effect.kind == Effect::Kind::None)
        return then();

    const auto present = [&slot, effect, isEntering](double progress) {
        applyEffect(*slot.layer, effect.kind, isEntering ? progress : 1 - progress);
    };
    const auto onComplete = [this, &slot] {
        enqueue([this, &slot] {
            // While this waited in the queue, a new effect may have started in the slot; that one
            // must run on.
            if (!slot.effect.isActive())
                finishEffect(slot);
        });
    };
    // The starting state is applied at once, so an entering layer does not first appear in full.
    present(0);
    // A window that is still coming or already going takes no touches, so none of its buttons acts twice.
    slot.layer->setTouchable(false);
    slot.afterEffect = std::move(then);
    slot.effect = stage_.transitions().animate(
        lifetime_, {.time = effect.time, .easing = Easing::OutQuad, .onComplete = onComplete}, present);
}

void SceneManager::finishEffect(Slot& slot)
{
    if (!slot.afterEffect)
        return;
    slot.effect.cancel();
    // The layer also serves the next scene, so it must not stay faded or shrunk.
    applyEffect(*slot.layer, Effect::Kind::None, 1);
    slot.layer->setTouchable(true);
    // The step is cleared before it runs, so that a nested call cannot run it twice.
    std::exchange(slot.afterEffect, {})();
}

void SceneManager::dispose(const std::shared_ptr<SceneBase>& scene)
{
    // `destroy` still finds the view and a live lifetime. The scene itself is released only after
    // the event, because its own code may be what led here.
    runPhase([&] { scene->destroy(); });
    runPhase([&] { scene->view_->removeSelf(); });
    scene->lifetime_.end();
    stage_.loop().releaseAfterEvent(scene);
}

void SceneManager::runPhase(const std::function<void()>& phase)
{
    // A phase that fails is reported, and the change goes on: half a change would leave no way out.
    stage_.loop().dispatch(phase);
}

} // namespace kormela::ui
