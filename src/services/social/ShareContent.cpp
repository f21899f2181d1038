/*
 * Chooses how an item reaches the share sheet by platform. Android goes straight to the system
 * popup if the sheet can show it, while iOS first asks for a service in an alert. The chosen
 * button's index leads to the popup, and the owner and listener travel along until then.
 */
#include "services/social/ShareContent.h"

#include "platform/Device.h"
#include "platform/NativeUi.h"

#include <utility>
#include <vector>

namespace kormela {
namespace {

constexpr std::pair<SharePopup, QStringView> IOS_SERVICES[] = {
    {SharePopup::Facebook, u"facebook"},
    {SharePopup::Twitter, u"twitter"},
    {SharePopup::SinaWeibo, u"sinaWeibo"},
};

} // namespace

ShareContent::ShareContent(ShareSheet& sheet, const Device& device, NativeUi& nativeUi)
    : sheet_(sheet), device_(device), nativeUi_(nativeUi)
{}

void ShareContent::share(Owner owner, const SharedItem& item, ServiceCallback listener)
{
    if (device_.info().isIos())
        chooseService(std::move(owner), item, std::move(listener));
    else if (device_.info().isAndroid() && sheet_.canShowPopup(SharePopup::System))
        sheet_.showPopup(std::move(owner), SharePopup::System, item, std::move(listener));
}

void ShareContent::chooseService(Owner owner, const SharedItem& item, ServiceCallback listener)
{
    Alert alert{u"Поделиться картинкой"_qs, u"Выберите приложение, в котором хотите поделитья картинкой."_qs, {}};
    // Grows in step with the buttons, so that a button's index is also the index of its popup. If
    // Twitter can't be shown, button 1 means `SinaWeibo` and button 2 cancels.
    std::vector<SharePopup> offered;
    for (const auto& [popup, name] : IOS_SERVICES) {
        // Facebook is offered without asking the sheet.
        if (popup == SharePopup::Facebook || sheet_.canShowPopup(popup)) {
            offered.push_back(popup);
            alert.buttons << name.toString();
        }
    }
    // Has to stay last: its index equals `offered.size()` and so fails the range test below.
    alert.buttons << u"отмена"_qs;

    nativeUi_.showAlert(lifetime_, alert,
                        [this, offered, item, owner = std::move(owner), listener = std::move(listener)](int button) {
                            // The cast turns a negative index into a huge one, so that is ignored
                            // as well.
                            if (const auto index = static_cast<std::size_t>(button); index < offered.size())
                                sheet_.showPopup(owner, offered[index], item, listener);
                        });
}

} // namespace kormela
