/// The share sheet on the desktop: a dialog that shows the message and posts it to a file.
#pragma once

#include "desktop/standins/StandIn.h"
#include "platform/ShareSheet.h"

namespace kormela {

/// A popup that "share-sheet.json" lists as failing cannot be shown: "system", "facebook", "twitter", "sinaWeibo".
class ShareSheetStandIn final : public ShareSheet {
public:
    explicit ShareSheetStandIn(const StandIn::Host& host);

    bool canShowPopup(SharePopup popup) const override;
    void showPopup(Owner owner, SharePopup popup, const SharedItem& item, ServiceCallback onEnded) override;

private:
    StandIn standIn_;
};

} // namespace kormela
