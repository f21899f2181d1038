/// Tells one listener of every scene that is shown, and another of every overlay.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"

#include <functional>
#include <vector>

namespace kormela::ui {
class SceneBase;
class SceneManager;
} // namespace kormela::ui

namespace kormela::spare {

class SceneShowObserver {
public:
    /// Called after each of the two phases of a show, and both times with `Phase::Did`.
    using Listener = std::function<void(ui::Phase)>;

    explicit SceneShowObserver(ui::SceneManager& scenes);

    void setShowSceneListener(Listener listener) { sceneListener_ = std::move(listener); }
    void setShowOverlayListener(Listener listener) { overlayListener_ = std::move(listener); }
    /// Takes on no further scenes. Those shown so far are still reported, for as long as they stay built.
    void removeSceneListener() { isTakingOnScenes_ = false; }

private:
    void onShown(const ui::SceneBase& scene);

    const ui::SceneManager& scenes_;
    Listener sceneListener_;
    Listener overlayListener_;
    std::vector<Ref<const ui::SceneBase>> observed_;
    bool isTakingOnScenes_ = true;
    Lifetime lifetime_;
};

} // namespace kormela::spare
