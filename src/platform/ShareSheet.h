/// The system's popups for handing a message and pictures to another application.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "platform/ServiceResult.h"

#include <QString>

#include <vector>

namespace kormela {

/// Android has one popup for every application; iOS has one for each service.
enum class SharePopup { System, Facebook, Twitter, SinaWeibo };

struct SharedItem {
    QString message;
    std::vector<File> image;
    QString url;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool canShowPopup(SharePopup popup) const = 0;
    /// `onEnded` may be empty.
    virtual void showPopup(Owner owner, SharePopup popup, const SharedItem& item, ServiceCallback onEnded) = 0;
};

} // namespace kormela
