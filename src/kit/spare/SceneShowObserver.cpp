/*
 * Keeps a list of known scenes and passes their shows on to one of two listeners, the overlay's
 * while an overlay is open.
 */
#include "kit/spare/SceneShowObserver.h"

#include "engine/scenes/SceneManager.h"

#include <algorithm>

namespace kormela::spare {

SceneShowObserver::SceneShowObserver(ui::SceneManager& scenes) : scenes_(scenes)
{
    scenes.shown.connect(lifetime_, [this](const ui::SceneBase& scene) { onShown(scene); });
}

void SceneShowObserver::onShown(const ui::SceneBase& scene)
{
    // References to destroyed scenes have become null; dropping them keeps the list from growing.
    std::erase_if(observed_, [](const auto& known) { return !known; });
    if (std::ranges::none_of(observed_, [&](const auto& known) { return known.get() == &scene; })) {
        if (!isTakingOnScenes_)
            return;
        observed_.emplace_back(scene);
    }
    if (const Listener listener = scenes_.currentOverlay().isEmpty() ? sceneListener_ : overlayListener_)
        listener(ui::Phase::Did);
}

} // namespace kormela::spare
