/// Asks the maker's banner service which promotion to show.
#pragma once

#include "platform/Http.h"

namespace kormela {
struct Deployment;
class Device;
} // namespace kormela

namespace kormela::catalogue {

class BannerLoader {
public:
    BannerLoader(Http& http, const Device& device, const Deployment& deployment)
        : http_(http), device_(device), deployment_(deployment)
    {}

    void getBanner(Owner owner, Http::Callback callback, const QString& url);

private:
    QString storeIdentifier() const;

    Http& http_;
    const Device& device_;
    const Deployment& deployment_;
};

} // namespace kormela::catalogue
