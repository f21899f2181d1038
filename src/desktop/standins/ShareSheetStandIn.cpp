/*
 * Turns a share request into a post that the player confirms in a dialog. `showPopup` gathers the
 * item into a JSON object, and `askToPost` records it once the player agrees.
 */
#include "desktop/standins/ShareSheetStandIn.h"

#include <QJsonArray>

#include <map>
#include <utility>

namespace kormela {
namespace {

// These names serve both in the list of failures and in the recorded post. A value of `SharePopup`
// without an entry makes `at` throw, so a new popup needs a line here.
const std::map<SharePopup, QString> POPUP_NAMES{
    {SharePopup::System, u"system"_qs},
    {SharePopup::Facebook, u"facebook"_qs},
    {SharePopup::Twitter, u"twitter"_qs},
    {SharePopup::SinaWeibo, u"sinaWeibo"_qs},
};

} // namespace

ShareSheetStandIn::ShareSheetStandIn(const StandIn::Host& host)
    : standIn_(host, u"share-sheet"_qs, u"меню «Поделиться»"_qs)
{}

bool ShareSheetStandIn::canShowPopup(SharePopup popup) const
{
    return !standIn_.isFailing(POPUP_NAMES.at(popup));
}

void ShareSheetStandIn::showPopup(Owner owner, SharePopup popup, const SharedItem& item, ServiceCallback onEnded)
{
    QJsonArray pictures;
    // Pictures without a file are skipped one by one and do not stop the post. If none is left,
    // "image" is an empty array.
    for (const File& picture : item.image)
        if (const QJsonValue path = standIn_.picturePath(picture); path.isString())
            pictures << path;
    const QJsonObject post{{u"popup"_qs, POPUP_NAMES.at(popup)},
                           {u"message"_qs, item.message},
                           {u"image"_qs, pictures},
                           {u"url"_qs, item.url}};
    standIn_.askToPost(std::move(owner), item.message, post, std::move(onEnded));
}

} // namespace kormela
