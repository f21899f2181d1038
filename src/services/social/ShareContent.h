/// Hands a message and pictures to the system's share sheet.
#pragma once

#include "base/Lifetime.h"
#include "platform/ShareSheet.h"

namespace kormela {

class Device;
class NativeUi;

class ShareContent {
public:
    ShareContent(ShareSheet& sheet, const Device& device, NativeUi& nativeUi);

    void share(const SharedItem& item) { share({}, item, {}); }
    /// On iOS the player first chooses the service. Where no popup can be shown nothing happens.
    void share(Owner owner, const SharedItem& item, ServiceCallback listener);

private:
    void chooseService(Owner owner, const SharedItem& item, ServiceCallback listener);

    ShareSheet& sheet_;
    const Device& device_;
    NativeUi& nativeUi_;
    Lifetime lifetime_;
};

} // namespace kormela
