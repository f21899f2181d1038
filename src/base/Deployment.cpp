/*
 * Fills a `Deployment` from JSON by way of a table that pairs each key with a pointer to a member.
 * `apply` looks up every given key, and the type of the member selects the `assign` overload that
 * checks and stores the value. Keys are handled one by one, so those before a faulty one have
 * already taken effect when `apply` raises. Keys that are not given keep their present values,
 * which for `fromJson` are the defaults.
 */
#include "base/Deployment.h"

#include "base/Error.h"

#include <QJsonArray>

#include <algorithm>
#include <variant>

namespace kormela {
namespace {

// The variant keeps the member's type, by which `std::visit` finds the overload of `assign`. A
// setting of a further type needs both a new alternative here and a new overload.
struct Setting {
    const char* key;
    std::variant<QString Deployment::*, bool Deployment::*, QStringList Deployment::*> member;
};

// A new member needs a row here, or `apply` rejects its key as unknown.
constexpr Setting SETTINGS[] = {
    {"SCANWORD_TYPE", &Deployment::SCANWORD_TYPE},
    {"RUN_TESTS", &Deployment::RUN_TESTS},
    {"TEST_MODE", &Deployment::TEST_MODE},
    {"APP_VERSION", &Deployment::APP_VERSION},
    {"APP_PACKAGE", &Deployment::APP_PACKAGE},
    {"BUILD_CODE", &Deployment::BUILD_CODE},
    {"SUPPORT_EMAIL", &Deployment::SUPPORT_EMAIL},
    {"STORE_URL_ANDROID", &Deployment::STORE_URL_ANDROID},
    {"STORE_URL_IOS", &Deployment::STORE_URL_IOS},
    {"PRIVACY_POLICY_URL", &Deployment::PRIVACY_POLICY_URL},
    {"STORE_ID_ANDROID", &Deployment::STORE_ID_ANDROID},
    {"STORE_ID_IOS", &Deployment::STORE_ID_IOS},
    {"SERVER_PATH", &Deployment::SERVER_PATH},
    {"API_PATH", &Deployment::API_PATH},
    {"HTTP_BANNERS_DIRECTORY", &Deployment::HTTP_BANNERS_DIRECTORY},
    {"STATUS_URL", &Deployment::STATUS_URL},
    {"CRASH_URL", &Deployment::CRASH_URL},
    {"CRASH_TOKEN", &Deployment::CRASH_TOKEN},
    {"PROBE_ADDRESS", &Deployment::PROBE_ADDRESS},
    {"WATCHER_URL", &Deployment::WATCHER_URL},
    {"GA_URL", &Deployment::GA_URL},
    {"GA_TRACKING_ID", &Deployment::GA_TRACKING_ID},
    {"GA_TRACKING_TEST_ID", &Deployment::GA_TRACKING_TEST_ID},
    {"MP_TOKEN", &Deployment::MP_TOKEN},
    {"AD_KEY_ANDROID", &Deployment::AD_KEY_ANDROID},
    {"AD_KEY_IOS", &Deployment::AD_KEY_IOS},
    {"ADMOB_PUBLISHER_ID", &Deployment::ADMOB_PUBLISHER_ID},
    {"ADMOB_AD_UNIT_ID", &Deployment::ADMOB_AD_UNIT_ID},
    {"GPGS_RATING_ID", &Deployment::GPGS_RATING_ID},
    {"ACHIEVEMENT_IDS", &Deployment::ACHIEVEMENT_IDS},
    {"ONE_SIGNAL_ID_APP", &Deployment::ONE_SIGNAL_ID_APP},
    {"ONE_SIGNAL_ID_PROJECT", &Deployment::ONE_SIGNAL_ID_PROJECT},
    {"VK_APP_ID", &Deployment::VK_APP_ID},
    {"TWITTER_CONSUMER_KEY", &Deployment::TWITTER_CONSUMER_KEY},
    {"TWITTER_CONSUMER_SECRET", &Deployment::TWITTER_CONSUMER_SECRET},
    {"TWITTER_CALLBACK_URL", &Deployment::TWITTER_CALLBACK_URL},
    {"VK_GROUP_ID", &Deployment::VK_GROUP_ID},
    {"VK_GAMES_GROUP_ID", &Deployment::VK_GAMES_GROUP_ID},
    {"VK_COMMUNITY_URL", &Deployment::VK_COMMUNITY_URL},
    {"SITE_URL", &Deployment::SITE_URL},
    {"INSTALL_URL", &Deployment::INSTALL_URL},
    {"INSTALL_URL_TWITTER", &Deployment::INSTALL_URL_TWITTER},
    {"INSTALL_URL_VK", &Deployment::INSTALL_URL_VK},
    {"INSTALL_URL_FACEBOOK", &Deployment::INSTALL_URL_FACEBOOK},
    {"INSTALL_URL_WHATSAPP", &Deployment::INSTALL_URL_WHATSAPP},
    {"SHARE_PICTURE_URL", &Deployment::SHARE_PICTURE_URL},
    {"VICTORY_URL_TWITTER", &Deployment::VICTORY_URL_TWITTER},
    {"VICTORY_URL_VK", &Deployment::VICTORY_URL_VK},
    {"VICTORY_URL_FACEBOOK", &Deployment::VICTORY_URL_FACEBOOK},
    {"VICTORY_URL_WHATSAPP", &Deployment::VICTORY_URL_WHATSAPP},
    {"VICTORY_PICTURE_URL", &Deployment::VICTORY_PICTURE_URL},
};

// Converts nothing: the number 5 is refused for a text. The member is overwritten even then, with
// an empty text, so the result has to be checked.
bool assign(QString& member, const QJsonValue& value)
{
    member = value.toString();
    return value.isString();
}

// As strict as for texts: neither 1 nor "true" passes for a boolean.
bool assign(bool& member, const QJsonValue& value)
{
    member = value.toBool();
    return value.isBool();
}

/// A list keeps its length, since its entries are told apart by position.
bool assign(QStringList& member, const QJsonValue& value)
{
    const QJsonArray entries = value.toArray();
    // A value that is no array arrives here as an empty one. For `ACHIEVEMENT_IDS`, with its ten
    // defaults, that is refused, as is a list of nine.
    if (entries.size() != member.size())
        return false;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!assign(member[i], entries[i]))
            return false;
    return true;
}

} // namespace

Deployment Deployment::fromJson(const QJsonObject& settings)
{
    Deployment deployment;
    deployment.apply(settings);
    return deployment;
}

void Deployment::apply(const QJsonObject& settings)
{
    for (const QString& key : settings.keys()) {
        // Keys must match in full, case included.
        const auto* setting =
            std::ranges::find_if(SETTINGS, [&](const Setting& known) { return key == QLatin1String(known.key); });
        // Raising here makes a misspelt key show up at once instead of leaving a default quietly
        // in force.
        if (setting == std::end(SETTINGS))
            throw Error(u"unknown setting %1"_qs.arg(key));
        // The lambda is compiled once for each alternative, so a type without an `assign` overload
        // fails to build.
        if (!std::visit([&](auto member) { return assign(this->*member, settings[key]); }, setting->member))
            throw Error(u"setting %1 has a value of the wrong form"_qs.arg(key));
    }
}

// The match is exact and everything else is `Plain`: an empty text, an unknown type, and also
// "Keyword" with a capital.
Edition Deployment::edition() const
{
    if (SCANWORD_TYPE == u"bivoro")
        return Edition::Bivoro;
    return SCANWORD_TYPE == u"keyword" ? Edition::Keyword : Edition::Plain;
}

} // namespace kormela
