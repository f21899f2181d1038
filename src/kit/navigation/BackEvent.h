/// The stack of screens that the player came through, and the hardware back key.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"

#include <QStringList>

#include <map>
#include <optional>

namespace kormela {

class Device;
class EventLoop;
class NativeUi;
struct KeyEvent;
struct Panels;

class BackEvent {
public:
    BackEvent(ui::Navigator& navigator, const Panels& panels, Device& device, NativeUi& nativeUi);

    void installKeyHandler(EventLoop& loop);

    /// Pushes the current scene unless it is on top. The back key hands `options` to the scene below.
    void addToStack(const std::optional<ui::SceneOptions>& options = {});
    /// Goes one scene back through the wait overlay; home when there is none. Ignored while a return is under way.
    void toPrevScene(const ui::SceneOptions& options = {});

private:
    void onKey(KeyEvent& event);
    void goBack();
    void askToExit();

    ui::Navigator& navigator_;
    const Panels& panels_;
    Device& device_;
    NativeUi& nativeUi_;
    QStringList stack_;
    std::map<QString, ui::SceneOptions> backOptions_;
    bool isGoingBack_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
