/*
 * Starts the game on a manual clock, forwards commands to its host and collects what it reports.
 * Signal handlers fill the lists of errors, toasts and opened addresses and count the frames, and
 * the accessors hand these out. Time passes for the game in wait, which the gestures inherited
 * from Gestures call as well.
 */
#include "drive/Driver.h"

#include "app/App.h"
#include "app/Services.h"
#include "desktop/BackgroundWork.h"
#include "desktop/DesktopDevice.h"
#include "desktop/StageUi.h"
#include "desktop/standins/StandIns.h"
#include "engine/Stage.h"
#include "engine/scenes/SceneManager.h"

#include <QDebug>

namespace kormela {

Driver::Driver(const Options& options, const QDateTime& start) : clock_(loop_, start), host_(options, loop_, clock_)
{
    loop_.unhandledError.connect(lifetime_, [this](const Failure& failure) { errors_ << failure.message; });
    host_.app().services().crashLogs.errorReported.connect(lifetime_, [this](const Failure& failure) {
        qWarning().noquote() << "Reported error:" << failure.message;
        errors_ << failure.message;
    });
    loop_.system.connect(lifetime_, [this](SystemEvent event) { hasExited_ = event == SystemEvent::ApplicationExit; });
    stage().frameReady.connect(lifetime_, [this] { ++frames_; });
    host_.nativeUi().toastShown.connect(lifetime_, [this](const QString& text) { toasts_ << text; });
    host_.device().urlOpened.connect(lifetime_, [this](const QString& url) { openedUrls_ << url; });
    host_.device().exitRequested.connect(lifetime_, [this] { host_.send(SystemEvent::ApplicationExit); });

    // Comes after the connections, so that errors and frames of the start itself are recorded.
    host_.start();
    wait(0ms);
}

void Driver::wait(Milliseconds duration)
{
    clock_.advance(duration, [this] { host_.work().settle(); });
}

void Driver::back()
{
    host_.pressKey(u"back"_qs);
    wait(0ms);
}

void Driver::send(SystemEvent event)
{
    host_.send(event);
    // Lets work that the event set off finish, without moving the clock.
    host_.work().settle();
}

void Driver::push(const QJsonObject& additionalData)
{
    bool isDelivered = false;
    // The result is read straight after, so this relies on dispatch running the function before it
    // returns. The error is raised outside it, where it goes straight to the caller.
    loop_.dispatch([&] { isDelivered = host_.standIns().push.deliver(additionalData); });
    if (!isDelivered)
        throw Error(u"the device is not subscribed to push messages"_qs);
}

void Driver::shot(const QString& path)
{
    // Brings the frame up to date before it is saved.
    stage().render();
    if (!stage().frame().save(path, "PNG"))
        throw Error(u"cannot write %1"_qs.arg(path));
}

QString Driver::scene() const
{
    return host_.app().scenes().currentScene();
}

QString Driver::overlay() const
{
    return host_.app().scenes().currentOverlay();
}

std::optional<Alert> Driver::alert() const
{
    return host_.nativeUi().alert();
}

} // namespace kormela
