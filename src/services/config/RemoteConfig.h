/// The values that can be changed from afar, each with a default that holds until a fetch brings another.
#pragma once

#include "base/Lifetime.h"
#include "base/Time.h"

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

class Composite;
class Device;
class RemoteConfigClient;

class RemoteConfig {
public:
    using Callback = std::function<void(bool isError)>;

    RemoteConfig(RemoteConfigClient& client, const Device& device, Composite& analytics);

    /// Fetches the values. Where nothing can be fetched the callback comes at once, with an error.
    void init(Owner owner = {}, Callback callback = {});

    /// The least time between two rewarded videos.
    Seconds getIntervalVideo() const;
    QString getKeywordGamemode() const;
    /// The hints granted for a solved puzzle.
    int getWinReward() const;
    bool getProfileEnable() const;
    bool isInExperimentWinReward() const;

private:
    // Nothing before a fetch, and for a value that is missing, empty or zero.
    std::optional<QString> remoteText(const QString& key) const;
    std::optional<int> remoteNumber(const QString& key) const;
    void reportValues();

    RemoteConfigClient& client_;
    const Device& device_;
    Composite& analytics_;
    bool isFetched_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
