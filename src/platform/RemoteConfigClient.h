/// The phone's client of the remote configuration service.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

class RemoteConfigClient {
public:
    using Callback = std::function<void(bool isError)>;

    virtual ~RemoteConfigClient() = default;

    /// Raises when the client cannot start.
    virtual void init() = 0;
    /// Calls back in an event of its own.
    virtual Handle fetch(Owner owner, Callback onEnded) = 0;

    // Nothing for a key that the last successful fetch did not bring, or whose value is of another kind.
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<int> getInteger(const QString& key) const = 0;
};

} // namespace kormela
