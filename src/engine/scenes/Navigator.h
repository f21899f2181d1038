/// Moves between scenes. It involves no display code, so presenters use it and tests fake it.
#pragma once

#include "base/Time.h"

#include <QLatin1String>
#include <QString>

#include <any>
#include <type_traits>

namespace kormela::ui {

struct NoParams {};

/// The name of a scene together with the type of its parameters.
template <class Params = NoParams>
struct Route {
    const char* name;

    operator QString() const { return QString::fromLatin1(name); }
    friend bool operator==(const QString& sceneName, const Route& route)
    {
        return sceneName == QLatin1String(route.name);
    }
};

enum class Phase { Will, Did };

struct Effect {
    enum class Kind { None, Fade, ZoomOutInFade };

    Kind kind = Kind::None;
    Milliseconds time{};
};

constexpr Effect fade(Milliseconds time = 300ms)
{
    return {Effect::Kind::Fade, time};
}

constexpr Effect zoomOutInFade(Milliseconds time = 300ms)
{
    return {Effect::Kind::ZoomOutInFade, time};
}

struct SceneOptions {
    Effect effect;
    /// Of an overlay: touches that miss it do not reach the scene.
    bool isModal = true;
    /// A scene that is handed nothing, or parameters of another scene, gets its defaults.
    std::any params;
};

/// A change that is asked for from inside a scene's phase takes place right after the change under way.
class Navigator {
public:
    virtual ~Navigator() = default;

    /// Closes the overlay, hides the current scene, builds the new one unless it is still built, and shows it.
    template <class Params>
    void gotoScene(Route<Params> route, std::type_identity_t<Params> params = {}, Effect effect = {})
    {
        gotoSceneNamed(route, {.effect = effect, .params = std::move(params)});
    }
    /// Builds the overlay anew, in place of the one that is shown.
    template <class Params>
    void showOverlay(Route<Params> route, std::type_identity_t<Params> params = {}, Effect effect = {},
                     bool isModal = true)
    {
        showOverlayNamed(route, {.effect = effect, .isModal = isModal, .params = std::move(params)});
    }

    virtual void gotoSceneNamed(const QString& name, const SceneOptions& options) = 0;
    virtual void showOverlayNamed(const QString& name, const SceneOptions& options) = 0;
    /// The overlay is destroyed once hidden.
    virtual void hideOverlay(Effect effect = {}) = 0;
    /// Destroys a built scene, so that it is built anew when it is entered. One that is shown is hidden first.
    virtual void removeScene(const QString& name) = 0;

    virtual QString currentScene() const = 0;
    /// Empty without an overlay.
    virtual QString currentOverlay() const = 0;
};

} // namespace kormela::ui
