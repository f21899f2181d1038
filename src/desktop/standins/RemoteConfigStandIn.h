/// Stands in for remote configuration: the values are the JSON object in "remote_config.json", to be edited by hand.
#pragma once

#include "platform/RemoteConfigClient.h"

#include <QJsonObject>

namespace kormela {

class Clock;
class FileSystem;

class RemoteConfigStandIn final : public RemoteConfigClient {
public:
    RemoteConfigStandIn(FileSystem& files, Clock& clock) : files_(files), clock_(clock) {}

    /// Creates the file, without values, when it is missing.
    void init() override;
    /// Fails when the file holds anything but an object.
    Handle fetch(Owner owner, Callback onEnded) override;

    std::optional<QString> getString(const QString& key) const override;
    std::optional<int> getInteger(const QString& key) const override;

private:
    FileSystem& files_;
    Clock& clock_;
    QJsonObject values_;
    Lifetime lifetime_;
};

} // namespace kormela
