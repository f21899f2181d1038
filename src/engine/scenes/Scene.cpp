/*
 * Passes what a scene asks for on to its manager, whose pointer `SceneManager::enter` sets just
 * before it builds the scene.
 */
#include "engine/scenes/Scene.h"

#include "engine/Stage.h"
#include "engine/scenes/SceneManager.h"

namespace kormela::ui {

Stage& SceneBase::stage() const
{
    return manager_->stage();
}

const ScreenGeometry& SceneBase::screen() const
{
    return stage().screen();
}

Navigator& SceneBase::navigator() const
{
    return *manager_;
}

void SceneBase::closeOverlay(Effect effect)
{
    manager_->hideOverlay(*this, effect);
}

} // namespace kormela::ui
