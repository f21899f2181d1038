/// The platform on a desktop, with the game running on it. The window and the driver each add a clock and input.
#pragma once

#include <QString>

#include <memory>

namespace kormela {

namespace ui {
class Stage;
}
class App;
class BackgroundWork;
class Clock;
class DesktopDeveloperTools;
class DesktopDevice;
class EventLoop;
class StageUi;
enum class SystemEvent;
struct Options;
struct StandIns;

class Host {
public:
    /// Raises `Error` when the data folder cannot be used or the local server cannot start.
    Host(const Options& options, EventLoop& loop, Clock& clock);
    ~Host();

    void start();
    /// The key goes to an alert, else to an ad that covers the screen, else to the game.
    void pressKey(const QString& keyName);
    /// Nothing is sent after the exit event, and none twice in a row.
    void send(SystemEvent event);

    ui::Stage& stage() const;
    DesktopDevice& device() const;
    DesktopDeveloperTools& developerTools() const;
    StageUi& nativeUi() const;
    StandIns& standIns() const;
    BackgroundWork& work() const;
    App& app() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    EventLoop& loop_;
    SystemEvent lastEvent_;
};

} // namespace kormela
