/// Unpacks zip archives off the event loop.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "platform/File.h"

#include <QStringList>

#include <functional>

namespace kormela {

struct UnzipRequest {
    File archive;
    /// The folder to unpack into; an empty name is the base folder.
    File target;
    /// Asked, on another thread, about the cleaned path of every entry. One refusal fails the whole archive.
    std::function<bool(const QString& entry)> isAllowed;
};

struct UnzipResult {
    bool isError = false;
    QString errorMessage;
};

class Zip {
public:
    virtual ~Zip() = default;

    /// An archive with an entry that is a link, would leave the target or is not allowed fails before anything is
    /// written. No file is ever seen half-written.
    virtual Handle uncompress(Owner owner, UnzipRequest request, std::function<void(const UnzipResult&)> onEnded) = 0;
};

} // namespace kormela
