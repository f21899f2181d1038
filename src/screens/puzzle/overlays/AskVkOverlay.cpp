/*
 * Builds a dialog of a picture, three lines of text, a button that opens the community page and a
 * close button, all placed from the panel's bounds.
 */
#include "screens/puzzle/overlays/AskVkOverlay.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "platform/Device.h"

namespace kormela::puzzle {

void AskVkOverlay::create(const ui::NoParams&)
{
    view().addBackdrop(Color::bytes(37, 39, 46, 0.01));
    const QRectF panel = dialog::addPanel(view(), {CONTENT_WIDTH - 64, 256}).bounds();
    const double middle = panel.center().x();
    // Its bounds place the text: the picture starts 8 below the panel's top and is 128 high, so
    // the text starts at 136 of the panel's 256.
    const QRectF picture =
        view().addImage({middle, panel.top() + 8, ui::TOP}, u"Images/ghost-vk.png"_qs, QSizeF(128, 128)).bounds();
    view().addText({middle, picture.bottom(), ui::TOP},
                   u"Спроси подсказку\nу составителей сканвордов\nв моей группе"_qs,
                   {.font = FONT_REGULAR, .size = 15, .align = ui::Align::Center});
    dialog::addRoundedButton(view(), {middle, panel.bottom() - 32},
                             {.id = u"askVK:okButton"_qs, .label = u"ПЕРЕЙТИ"_qs}, [this] {
                                 // Opened before close() starts the fade of 400 ms, while the
                                 // overlay still stands.
                                 device_.openUrl(deployment_.VK_COMMUNITY_URL);
                                 close();
                             });
    dialog::addCloseButton(view(), panel, u"askVK:cancelButton"_qs, [this] { close(); });
}

} // namespace kormela::puzzle
