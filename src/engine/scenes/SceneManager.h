/// Builds, shows, hides and destroys the scenes: one current scene, and at most one overlay above it.
#pragma once

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/scenes/Scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace kormela::ui {

class DisplayObject;

struct SceneRequest {
    QString name;
    SceneOptions options;
    bool isOverlay = false;
};

class SceneManager final : public Navigator {
public:
    explicit SceneManager(Stage& stage);
    ~SceneManager() override;

    template <class Params>
    void add(Route<Params> route, std::type_identity_t<std::function<std::unique_ptr<Scene<Params>>()>> factory)
    {
        factories_[route] = std::move(factory);
    }

    void gotoSceneNamed(const QString& name, const SceneOptions& options) override;
    void showOverlayNamed(const QString& name, const SceneOptions& options) override;
    void hideOverlay(Effect effect = {}) override;
    /// Only when that scene is the overlay.
    void hideOverlay(const SceneBase& overlay, Effect effect);
    void removeScene(const QString& name) override;
    QString currentScene() const override { return scene_.name; }
    QString currentOverlay() const override { return overlay_.name; }

    Stage& stage() const { return stage_; }
    /// For a message that belongs to whatever scene is shown. Null when there is none.
    Group* currentView() const { return scene_.scene ? scene_.scene->view_ : nullptr; }

    /// Sent when a scene or overlay is asked for, before anything changes.
    Signal<const SceneRequest&> requested;
    /// Sent after each of the two phases of a scene's or overlay's show.
    Signal<const SceneBase&> shown;

private:
    /// The place of the current scene, or of the overlay.
    struct Slot {
        Group* layer = nullptr;
        QString name;
        std::shared_ptr<SceneBase> scene;
        Handle effect;
        /// The step that waits for the running effect.
        std::function<void()> afterEffect;
        bool isHiding = false;
    };

    void request(const SceneRequest& request, std::function<void()> change);
    void enqueue(std::function<void()> change);
    void enter(Slot& slot, const QString& name, const SceneOptions& options);
    void show(SceneBase& scene, Phase phase);
    void leave(Slot& slot, Effect effect);
    void play(Slot& slot, Effect effect, bool isEntering, std::function<void()> then);
    void finishEffect(Slot& slot);
    void dispose(const std::shared_ptr<SceneBase>& scene);
    void runPhase(const std::function<void()>& phase);

    Stage& stage_;
    Group& layers_;
    std::map<QString, std::function<std::unique_ptr<SceneBase>()>> factories_;
    /// Scenes stay built while hidden; overlays do not.
    std::map<QString, std::shared_ptr<SceneBase>> built_;
    Slot scene_;
    DisplayObject* modalShield_ = nullptr;
    Slot overlay_;
    std::deque<std::function<void()>> changes_;
    bool isChanging_ = false;
    Lifetime lifetime_;
};

} // namespace kormela::ui
