/*
 * Draws a dialog with two ways out: the main button opens the store's page and then fades the
 * overlay away, the close button only fades it.
 */
#include "screens/startup/NewVersionOverlay.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "platform/Device.h"

namespace kormela::startup {

void NewVersionOverlay::create(const ui::NoParams&)
{
    view().addBackdrop(SCANWORD_SHADING_COLOR);
    // The texts and buttons are placed from these bounds, so they follow the panel. Its width of
    // 256 leaves 224 for the wrapped text, 16 on either side.
    const QRectF panel = dialog::addPanel(view(), {256, 190}).bounds();
    view().addText({panel.center().x(), panel.top() + 46}, u"Вышла новая версия!"_qs, {.font = FONT_BOLD, .size = 20});
    view().addText({panel.center().x(), panel.top() + 68, ui::TOP},
                   u"Обновите игру, чтобы не пропустить ничего нового."_qs,
                   {.font = FONT_REGULAR, .size = 15, .width = panel.width() - 32, .align = ui::Align::Center});
    dialog::addRoundedButton(view(), {panel.center().x(), panel.bottom() - 36},
                             {.id = u"newVersion:okButton"_qs, .label = u"ОБНОВИТЬ"_qs}, [this] { openStorePage(); });
    dialog::addCloseButton(view(), panel, u"newVersion:cancelButton"_qs, [this] { closeOverlay(ui::fade()); });
}

void NewVersionOverlay::openStorePage()
{
    // Every platform other than iOS gets the Android address.
    device_.openUrl(device_.info().isIos() ? deployment_.STORE_URL_IOS : deployment_.STORE_URL_ANDROID);
    closeOverlay(ui::fade());
}

} // namespace kormela::startup
