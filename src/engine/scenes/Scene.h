/// A full screen or an overlay: a group of display objects with the phases create, show, hide and destroy.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"

namespace kormela {
struct ScreenGeometry;
}

namespace kormela::ui {

class Group;
class SceneManager;
class Stage;

/// What the scene manager holds. Scenes derive from `Scene`.
class SceneBase {
public:
    virtual ~SceneBase() = default;

    /// Ends after `destroy`.
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    virtual void destroy() {}

    // These work from `create` on, not in the constructor.
    Group& view() const { return *view_; }
    Stage& stage() const;
    const ScreenGeometry& screen() const;
    Navigator& navigator() const;
    /// Hides this overlay, unless another has taken its place.
    void closeOverlay(Effect effect = {});

private:
    friend class SceneManager;

    virtual void setParams(const std::any& params) = 0;
    virtual void build() = 0;

    SceneManager* manager_ = nullptr;
    Group* view_ = nullptr;
    Lifetime lifetime_;
};

template <class Params = NoParams>
class Scene : public SceneBase {
protected:
    virtual void create(const Params& params) = 0;
    /// Those of the latest entry, which for a scene that was still built differ from those of `create`.
    const Params& params() const { return params_; }

private:
    void setParams(const std::any& params) final
    {
        const auto* typed = std::any_cast<Params>(&params);
        params_ = typed ? *typed : Params{};
    }
    void build() final { create(params_); }

    Params params_{};
};

} // namespace kormela::ui
