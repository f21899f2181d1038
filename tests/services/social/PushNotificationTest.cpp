/*
 * Delivers push messages through a fake client and checks that the hints they carry change the
 * stored balance.
 */
#include "services/social/PushNotification.h"

#include "model/catalogue/Catalog.h"
#include "model/settings/ConfigManager.h"
#include "support/FakeSocial.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

struct PushMessages : testing::Test, TestPlatform {
    Catalog catalog;
    ConfigManager config{files, clock, catalog};
    FakePushClient client;
    PushNotification push{client, config, deployment};
};

TEST_F(PushMessages, AddTheirHintsToTheStoredBalance)
{
    push.init();
    EXPECT_EQ(client.tags, QStringList{u"monetization=ads+pay"_qs});

    config.addHints(100);
    client.deliver({});
    EXPECT_EQ(config.getHints(), 120);

    // The 100 hints above were not saved, so counting restarts from the stored 20: 20+3=23, +3=26,
    // -2=24. Text without a number and a missing value add nothing, and 1e30 is capped at the int
    // maximum.
    const std::pair<QJsonValue, int> cases[] = {
        {3, 23}, {u"3"_qs, 26}, {u"-2"_qs, 24}, {u"many"_qs, 24}, {{}, 24}, {1e30, std::numeric_limits<int>::max()}};
    for (const auto& [hints, balance] : cases) {
        client.deliver({.additionalData = QJsonObject{{u"hints"_qs, hints}}});
        config.load();
        EXPECT_EQ(config.getHints(), balance) << hints;
    }
}

} // namespace
} // namespace kormela
