/*
 * Offers two checks that end in different ways. The overlay check makes its assertions in a
 * callback and reports its own end to the runner, hence `waitEnd`; the device check is over when
 * it returns.
 */
#include "app/selfcheck/checks/TestShell.h"

#include "app/selfcheck/EmptyScene.h"
#include "app/selfcheck/Manager.h"
#include "kit/navigation/Wait.h"
#include "platform/Device.h"

namespace kormela::selfcheck {

std::vector<Check> TestShell::checks()
{
    return {{u"testWaitOverlay"_qs, [this] { testWaitOverlay(); }, {.waitEnd = true}},
            {u"testDeviceInfo"_qs, [this] { testDeviceInfo(); }, {.onlyDevice = true}}};
}

void TestShell::testWaitOverlay()
{
    ui::Navigator& navigator = with().navigator;
    func::showOverlay(navigator, *this, [this, &navigator] {
        utils().assertEqual(QString(routes::wait), navigator.currentOverlay());
        navigator.gotoScene(EmptyScene::ROUTE);
        // The scene change alone must both install the new scene and clear the overlay, whose name
        // is then empty.
        utils().assertEqual(QString(EmptyScene::ROUTE), navigator.currentScene());
        utils().assertEqual(QString(), navigator.currentOverlay());
        // Comes last, so an assertion that raises above keeps the callback from moving on.
        runner().onNextTest();
    });
}

void TestShell::testDeviceInfo() const
{
    const DeviceInfo& device = with().device.info();
    for (const QString& detail : {device.deviceId, device.model, device.platformVersion, device.language})
        utils().assertNotLen(0, detail, u"the device leaves out a detail that reports and accounts need"_qs);
}

} // namespace kormela::selfcheck
