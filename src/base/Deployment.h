/// The settings that differ between installations. They are fixed for a run.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kormela {

enum class Edition { Bivoro, Keyword, Plain };

/// Each member is named as its key in a deployment file. Addresses are whole, scheme included; the default hosts
/// lie in a domain that is reserved never to resolve.
struct Deployment {
    /// The defaults with the given keys replaced. Raises `Error` for an unknown key or a value of the wrong type.
    static Deployment fromJson(const QJsonObject& settings);
    /// Replaces the given keys, with the same checks.
    void apply(const QJsonObject& settings);

    Edition edition() const;
    QString HTTP_URL_BANNERS() const { return HTTP_BANNERS_DIRECTORY + u"baner.php"_qs; }

    QString SCANWORD_TYPE = u"bivoro"_qs;
    bool RUN_TESTS = false;
    /// The ad client's test mode.
    bool TEST_MODE = false;

    QString APP_VERSION = u"1.0.0"_qs;
    QString APP_PACKAGE = u"invalid.kormela.game"_qs;
    QString BUILD_CODE = u"1"_qs;
    QString SUPPORT_EMAIL = u"support@kormela.invalid"_qs;
    QString STORE_URL_ANDROID = u"https://kormela.invalid/store/android"_qs;
    QString STORE_URL_IOS = u"https://kormela.invalid/store/ios"_qs;
    QString PRIVACY_POLICY_URL = u"https://kormela.invalid/privacy"_qs;
    /// How the banner service knows the game; the Android one stands in for an empty `APP_PACKAGE`.
    QString STORE_ID_ANDROID = u"invalid.kormela.game"_qs;
    QString STORE_ID_IOS = u"1"_qs;

    // The maker's servers.
    QString SERVER_PATH = u"https://kormela.invalid/scanword/8/"_qs;
    QString API_PATH = u"http://kormela.invalid/api_bivoro/"_qs;
    QString HTTP_BANNERS_DIRECTORY = u"http://kormela.invalid/files/baners/"_qs;
    QString STATUS_URL = u"https://kormela.invalid/status.json"_qs;
    QString CRASH_URL = u"https://kormela.invalid/crashlogs/logs.php"_qs;
    QString CRASH_TOKEN;
    /// "host:port" of something that is always up, such as a public DNS resolver.
    QString PROBE_ADDRESS = u"kormela.invalid:53"_qs;
    QString WATCHER_URL = u"https://kormela.invalid/status.json"_qs;

    // Analytics and ads.
    /// Where measurement-protocol hits go; nowhere when empty.
    QString GA_URL;
    QString GA_TRACKING_ID;
    QString GA_TRACKING_TEST_ID;
    QString MP_TOKEN;
    QString AD_KEY_ANDROID;
    QString AD_KEY_IOS;
    QString ADMOB_PUBLISHER_ID;
    QString ADMOB_AD_UNIT_ID;

    // Game services.
    QString GPGS_RATING_ID = u"rating"_qs;
    /// One identifier for each threshold of solved puzzles, in ascending order.
    QStringList ACHIEVEMENT_IDS{u"solved_1"_qs,   u"solved_5"_qs,   u"solved_10"_qs,  u"solved_25"_qs,
                                u"solved_50"_qs,  u"solved_100"_qs, u"solved_250"_qs, u"solved_500"_qs,
                                u"solved_750"_qs, u"solved_1000"_qs};

    // Push messages.
    QString ONE_SIGNAL_ID_APP;
    QString ONE_SIGNAL_ID_PROJECT;

    // Social networks.
    QString VK_APP_ID;
    QString TWITTER_CONSUMER_KEY;
    QString TWITTER_CONSUMER_SECRET;
    QString TWITTER_CALLBACK_URL;
    /// The communities that the side menu offers to join: the maker's, and VK's own about games.
    QString VK_GROUP_ID = u"1"_qs;
    QString VK_GAMES_GROUP_ID = u"2"_qs;
    /// The page of the maker's community, where players ask for a hint or say what they do not like.
    QString VK_COMMUNITY_URL = u"https://kormela.invalid/community"_qs;

    // The links and pictures in what players share.
    QString SITE_URL = u"https://kormela.invalid/"_qs;
    QString INSTALL_URL = u"https://kormela.invalid/install"_qs;
    QString INSTALL_URL_TWITTER = u"https://kormela.invalid/install/twitter"_qs;
    QString INSTALL_URL_VK = u"https://kormela.invalid/install/vk"_qs;
    QString INSTALL_URL_FACEBOOK = u"https://kormela.invalid/install/facebook"_qs;
    QString INSTALL_URL_WHATSAPP = u"https://kormela.invalid/install/whatsapp"_qs;
    QString SHARE_PICTURE_URL = u"https://kormela.invalid/share.png"_qs;
    QString VICTORY_URL_TWITTER = u"https://kormela.invalid/victory/twitter"_qs;
    QString VICTORY_URL_VK = u"https://kormela.invalid/victory/vk"_qs;
    QString VICTORY_URL_FACEBOOK = u"https://kormela.invalid/victory/facebook"_qs;
    QString VICTORY_URL_WHATSAPP = u"https://kormela.invalid/victory/whatsapp"_qs;
    QString VICTORY_PICTURE_URL = u"https://kormela.invalid/victory.png"_qs;
};

} // namespace kormela
