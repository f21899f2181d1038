/*
 * Offers to share a solved puzzle through a reduced set of channels. A tap on a channel looks up
 * the puzzle's name and the current score at that moment and passes both on, leaving the window
 * open. The cross goes back to the previous scene and hands it the puzzle's id.
 */
#include "screens/sharing/VictoryOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/navigation/BackEvent.h"
#include "kit/routes/CatalogueRoutes.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/ConfigManager.h"
#include "screens/sharing/SocialButtonsRow.h"
#include "services/social/ShareChannels.h"

#include <map>
#include <vector>

namespace kormela::sharing {
namespace {

// Works as a filter too: `More` has no entry here, so the window gets no button for it.
const std::map<ShareChannel, QString> BUTTON_IDS{{ShareChannel::WhatsApp, u"share:buttonWhatsApp"_qs},
                                                 {ShareChannel::Vk, u"share:buttonVk"_qs},
                                                 {ShareChannel::Facebook, u"share:buttonFb"_qs},
                                                 {ShareChannel::Twitter, u"share:buttonTwiter"_qs}};

// Walks `BUTTONS_LIST` rather than the map, which keeps the buttons in the list's order from left
// to right.
std::vector<SocialButton> victoryButtons()
{
    std::vector<SocialButton> buttons;
    for (const SocialButton& button : BUTTONS_LIST)
        if (const auto id = BUTTON_IDS.find(button.channel); id != BUTTON_IDS.end())
            buttons.push_back({button.channel, id->second, button.defaultFile, button.overFile});
    return buttons;
}

} // namespace

void VictoryOverlay::create(const ShareParams&)
{
    constexpr QPointF CENTER = ScreenGeometry::center;
    view().addBackdrop(SCANWORD_SHADING_COLOR);
    const QRectF panel = dialog::addWindow(view(), CENTER - QPointF(0, 11), {290, 120}).bounds();
    view().addText({CENTER - QPointF(0, 45), ui::TOP}, u"ПОДЕЛИСЬ СВОЕЙ ПОБЕДОЙ!"_qs,
                   {.font = FONT_BOLD, .size = 14, .color = BLACK, .width = 225, .align = ui::Align::Center});
    // Four buttons of 40 and three gaps of 10 make 190, so a start 95 left of the centre centres
    // the row. The vector is a temporary that lasts until the end of this statement, which is
    // enough because the row reads it only in its constructor.
    view().addWidget<SocialButtonsRow>({CENTER - QPointF(95, 10), ui::TOP_LEFT},
                                       {victoryButtons(), 40, 10, [this](ShareChannel channel) { share(channel); }});
    dialog::addCloseButtonAt(view(), panel.topRight(), u"share:cancelButton"_qs, [this] { leave(); });
}

void VictoryOverlay::share(ShareChannel channel)
{
    with_.channels.shareVictory(channel, with_.storage.getScanwordName(params().scanword_id), with_.config.getScore());
}

void VictoryOverlay::leave()
{
    with_.backEvent.toPrevScene({.params = HomeParams{params().scanword_id}});
}

} // namespace kormela::sharing
