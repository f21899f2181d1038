#include "base/Error.h"
#include "desktop/DesktopDeveloperTools.h"
#include "desktop/DesktopDevice.h"
#include "desktop/GameWindow.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/StageUi.h"
#include "desktop/SystemClock.h"
#include "platform/EventLoop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>

namespace kormela {
namespace {

void requireDisplay()
{
    const char* variables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    if (std::ranges::all_of(variables, qEnvironmentVariableIsEmpty))
        throw Error(u"there is no display; kormela-drive runs the game without one"_qs);
}

/// Web pages go to the browser. Links into phone apps, and the placeholder addresses, are only shown.
void open(const QString& link, NativeUi& nativeUi)
{
    const QUrl url(link);
    const bool isWebPage = (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().endsWith(u".invalid");
    if (!isWebPage || !QDesktopServices::openUrl(url))
        nativeUi.showToast(u"Имитация перехода по ссылке:\n"_qs + url.toDisplayString().left(200), ToastDuration::Long);
}

struct Ending {
    int status = 0;
    /// The program that is to take the place of this process, if any.
    QString successor;
};

Ending play(const Options& options)
{
    EventLoop loop;
    SystemClock clock(loop);
    Host host(options, loop, clock);
    GameWindow window(host);

    const Lifetime running;
    host.device().urlOpened.connect(running, [&](const QString& link) { open(link, host.nativeUi()); });
    host.device().exitRequested.connect(running, [] { QGuiApplication::quit(); });
    Ending ending;
    host.developerTools().relaunchRequested.connect(running, [&](const QString& program) {
        ending.successor = program;
        QGuiApplication::quit();
    });
    host.start();
    window.show();
    ending.status = QGuiApplication::exec();
    if (ending.successor.isEmpty())
        host.send(SystemEvent::ApplicationExit);
    return ending;
}

} // namespace
} // namespace kormela

int main(int argc, char** argv)
{
    return kormela::runProgram(u"kormela"_qs, argc, argv, [&](const kormela::Options& options) {
        kormela::requireDisplay();
        // Everything is painted by the processor; without this the window system loads a whole OpenGL driver.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        // Qt would take "--platform" for its own option.
        int nameOnly = 1;
        const QGuiApplication application(nameOnly, argv);
        const kormela::Ending ending = kormela::play(options);
        if (!ending.successor.isEmpty())
            kormela::replaceProcess(ending.successor, argv);
        return ending.status;
    });
}
