#include "base/Json.h"
#include "desktop/standins/AnalyticsStandIn.h"
#include "desktop/standins/RemoteConfigStandIn.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct TelemetryStandInsTest : testing::Test, TestPlatform {};

TEST_F(TelemetryStandInsTest, AnalyticsLogsALineForEachCallAndSetsALargeLogAside)
{
    const File log{u"analytics.log"_qs, Folder::ApplicationSupport};
    // Had these two mebibytes of newlines stayed in the log, the split below would give millions
    // of pieces instead of three.
    files.saveToFile(log, QByteArray(2 << 20, '\n'));
    AnalyticsStandIn(files, clock).logEvent(u"share"_qs, {{"item_id", "a\nb"}});
    AnalyticsStandIn(files, clock).track(u"Online"_qs, {});

    const QByteArrayList lines = files.readFile(log).split('\n');
    // Two entries, each ended by a newline, split into three pieces, the last one empty. The line
    // break inside "a\nb" must therefore be escaped.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(json::decode(lines[0])[u"params"][u"item_id"], "a\nb");
    EXPECT_EQ(json::decode(lines[1])[u"name"], "Online");
}

TEST_F(TelemetryStandInsTest, RemoteConfigurationFetchesItsFileAndFailsOnADamagedOne)
{
    RemoteConfigStandIn client(files, clock);
    const auto fetch = [&] {
        std::optional<bool> outcome;
        client.init();
        client.fetch(owner, [&](bool isError) { outcome = isError; });
        // The answer may not arrive within the call itself, only once the clock moves on.
        EXPECT_FALSE(outcome);
        clock.advance(1ms);
        return outcome;
    };
    // The result is `isError`, so false is a success: having no values file yet is no failure.
    EXPECT_EQ(fetch(), false);
    EXPECT_EQ(client.getInteger(u"win_reward"_qs), std::nullopt);

    const File values{u"remote_config.json"_qs, Folder::ApplicationSupport};
    files.saveToFile(values, R"({"win_reward": "10", "profile_enable": false})");
    EXPECT_EQ(fetch(), false);
    EXPECT_EQ(client.getInteger(u"win_reward"_qs), 10);
    EXPECT_EQ(client.getString(u"profile_enable"_qs), u"false"_qs);

    files.saveToFile(values, "{");
    EXPECT_EQ(fetch(), true);
}

} // namespace
} // namespace kormela
