/// A stack of scene names with backward navigation: a plainer alternative to `BackEvent`.
#pragma once

#include <QStringList>

#include <any>
#include <functional>

namespace kormela {
class Device;
struct KeyEvent;
namespace ui {
class Navigator;
}
} // namespace kormela

namespace kormela::spare {

/// What a scene is handed when it is entered backward and no parameters of its own were left for it.
struct BackParams {
    bool isBack = false;
};

class BackStack {
public:
    /// Answers whether it has handled the step itself.
    using Listener = std::function<bool(const QStringList& stackScenes)>;

    BackStack(ui::Navigator& navigator, const Device& device) : navigator_(navigator), device_(device) {}

    /// Does nothing when the name is on top already.
    void addToStack(const QString& name);
    void addCurrentScene();
    void removeFromStack(qsizetype count = 1);

    /// For the next backward change only. `Params` is that scene's parameter struct, with a member `isBack`.
    template <class Params>
    void addBackParams(Params params)
    {
        params.isBack = true;
        backParams_ = std::move(params);
    }
    void setEventListener(Listener listener) { listener_ = std::move(listener); }
    void setHomeScreen(const QString& name) { homeScreen_ = name; }

    /// False when there is nothing to go back to, even though the home screen is opened then.
    bool goBackScene();
    /// For the caller to connect to `EventLoop::key`.
    void onKeyEvent(KeyEvent& event);

private:
    bool isBackKey(const QString& keyName) const;
    void openBackward(const QString& name);

    ui::Navigator& navigator_;
    const Device& device_;
    QStringList stack_;
    std::any backParams_;
    Listener listener_;
    QString homeScreen_;
};

} // namespace kormela::spare
