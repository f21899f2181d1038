/// The message that the connection is back after a purchase tried offline. A tap on it opens the shop.
#pragma once

namespace kormela {
struct DeviceInfo;
}

namespace kormela::ui {
class Group;
class Navigator;
} // namespace kormela::ui

namespace kormela::shop {

void showConnectionPopup(ui::Group& sceneView, const DeviceInfo& device, ui::Navigator& navigator);

} // namespace kormela::shop
