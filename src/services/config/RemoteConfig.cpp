#include "services/config/RemoteConfig.h"

#include "base/ProtectedCall.h"
#include "platform/Device.h"
#include "platform/RemoteConfigClient.h"
#include "services/analytics/Composite.h"

#include <utility>

namespace kormela {
namespace {

const QString INTERVAL_VIDEO = u"interval_video"_qs;
const QString KEYWORD_GAME_MODE = u"keyword_game_mode"_qs;
const QString WIN_REWARD = u"win_reward"_qs;
const QString PROFILE_ENABLE = u"profile_enable"_qs;

constexpr Seconds DEFAULT_INTERVAL_VIDEO = 30min;
constexpr int DEFAULT_WIN_REWARD = 5;

} // namespace

RemoteConfig::RemoteConfig(RemoteConfigClient& client, const Device& device, Composite& analytics)
    : client_(client), device_(device), analytics_(analytics)
{}

void RemoteConfig::init(Owner owner, Callback callback)
{
    const auto onEnded = [this, owner = std::move(owner), callback = std::move(callback)](bool isError) {
        if (!isError) {
            isFetched_ = true;
            reportValues();
        }
        if (callback && owner.isAlive())
            callback(isError);
    };
    if (protectedCall([&] { client_.init(); }) && device_.info().isDevice())
        client_.fetch(lifetime_, onEnded);
    else
        onEnded(true);
}

Seconds RemoteConfig::getIntervalVideo() const
{
    return Seconds(remoteNumber(INTERVAL_VIDEO).value_or(DEFAULT_INTERVAL_VIDEO.count()));
}

QString RemoteConfig::getKeywordGamemode() const
{
    return remoteText(KEYWORD_GAME_MODE).value_or(u"hard"_qs);
}

int RemoteConfig::getWinReward() const
{
    return remoteNumber(WIN_REWARD).value_or(DEFAULT_WIN_REWARD);
}

bool RemoteConfig::getProfileEnable() const
{
    return remoteText(PROFILE_ENABLE).value_or(u"true"_qs) == u"true";
}

bool RemoteConfig::isInExperimentWinReward() const
{
    return remoteNumber(WIN_REWARD).has_value();
}

std::optional<QString> RemoteConfig::remoteText(const QString& key) const
{
    const auto text = isFetched_ ? client_.getString(key) : std::nullopt;
    return text && !text->isEmpty() ? text : std::nullopt;
}

std::optional<int> RemoteConfig::remoteNumber(const QString& key) const
{
    const int number = isFetched_ ? client_.getInteger(key).value_or(0) : 0;
    return number != 0 ? std::optional(number) : std::nullopt;
}

void RemoteConfig::reportValues()
{
    analytics_.setUserProperties(INTERVAL_VIDEO, QString::number(getIntervalVideo().count()));
    analytics_.setUserProperties(KEYWORD_GAME_MODE, getKeywordGamemode());
    if (isInExperimentWinReward()) {
        analytics_.logEvent(WIN_REWARD, {});
        analytics_.setUserProperties(WIN_REWARD, QString::number(getWinReward()));
    }
}

} // namespace kormela
