/*
 * Adds a popup to a scene at the first height that is free of earlier popups. The height is
 * computed once, when the popup is added, so popups already shown are not moved. Releasing a tap
 * on the window removes the popup and goes to the shop.
 */
#include "screens/shop/ConnectionPopup.h"

#include "engine/Stage.h"
#include "kit/ActionBar.h"
#include "kit/PopupMessage.h"
#include "kit/routes/ShopRoutes.h"
#include "platform/DpiLib.h"

#include <algorithm>

namespace kormela::shop {
namespace {

/// Under the action bar, and under the popups that the scene already shows.
double freeTop(const ui::Group& sceneView)
{
    double top = sceneView.stage().screen().safeRect().top() + 1.3 * ActionBar::getDefaultHeight();
    // Each popup can only push the top further down, so their order among the children does not
    // matter. One at y 100 with a height of 50 gives 155.
    for (int index = 0; index < sceneView.numChildren(); ++index)
        if (const auto* popup = dynamic_cast<const PopupMessage*>(&sceneView.child(index)))
            top = std::max(top, popup->y() + 1.1 * popup->height());
    return top;
}

} // namespace

void showConnectionPopup(ui::Group& sceneView, const DeviceInfo& device, ui::Navigator& navigator)
{
    constexpr double WIDTH = 200;
    // The handler runs after this function has returned and holds the navigator by reference, so
    // the navigator must outlive the popup.
    const auto openShop = [&navigator](const PopupEvent& event) {
        if (event.isWindowReleased()) {
            event.popup.removeSelf();
            navigator.gotoScene(routes::shop, {.source = u"popup_without_network"_qs});
        }
        // Answered for every event, not just for the release that opens the shop.
        return true;
    };
    const QRectF screen = sceneView.stage().screen().safeRect();
    sceneView.add<PopupMessage>(device, u"Есть подключение к интернету! Теперь Вы можете сделать покупку подсказок."_qs,
                                PopupMessage::Options{.x = screen.right() - WIDTH / 2,
                                                      .y = freeTop(sceneView),
                                                      .width = WIDTH,
                                                      .height = 50,
                                                      .colorWindow = Color::bytes(67, 160, 71, 0.75),
                                                      .title = u"Покупка"_qs,
                                                      .fontSize = DpiLib::dpi(device, 14),
                                                      .listener = openShop});
}

} // namespace kormela::shop
