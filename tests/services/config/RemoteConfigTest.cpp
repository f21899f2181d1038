/*
 * Checks which remote settings replace the built-in defaults and what is then reported to
 * analytics. The fixture fills a fake client, init starts a fetch, and endFetch completes it with
 * or without an error. Each outcome is collected as a flag that is true on error.
 */
#include "model/settings/User.h"
#include "support/TestTelemetry.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct RemoteConfigTest : testing::Test, TestPlatform {
    RemoteConfigTest()
    {
        client.values = {
            {"interval_video", 60}, {"keyword_game_mode", "easy"}, {"win_reward", 10}, {"profile_enable", "no"}};
    }

    void init()
    {
        config.init(owner, [this](bool isError) { outcomes.push_back(isError); });
    }
    // Gathers the getters in one tuple, so a single comparison also catches a setting that changed
    // when it should not have.
    auto values() const
    {
        return std::tuple(config.getIntervalVideo(), config.getKeywordGamemode(), config.getWinReward(),
                          config.getProfileEnable(), config.isInExperimentWinReward());
    }

    const std::tuple<Seconds, QString, int, bool, bool> defaults{1800s, u"hard"_qs, 5, true, false};
    User user;
    TestTelemetry telemetry{*this, user};
    RemoteConfig& config = telemetry.remoteConfig;
    FakeRemoteConfigClient& client = telemetry.remoteClient;
    std::vector<bool> outcomes;
};

TEST_F(RemoteConfigTest, FetchedValuesApplyFromThenOnAndAreReported)
{
    init();
    // Starting the fetch changes nothing; the values switch over only when it ends.
    EXPECT_EQ(values(), defaults);
    client.endFetch(false);
    EXPECT_EQ(values(), std::tuple(60s, u"easy"_qs, 10, false, true));
    EXPECT_EQ(outcomes, std::vector{false});
    // A received win_reward also puts the player in the experiment, which is why it is logged as
    // an event before it is set as a property.
    EXPECT_EQ(telemetry.analyticsClient.calls,
              (QStringList{"interval_video=60", "keyword_game_mode=easy", "win_reward {}", "win_reward=10"}));
}

TEST_F(RemoteConfigTest, ZeroEmptyAndMissingValuesLeaveTheDefaults)
{
    // Zero and empty text count as not set. The defaults in force are still reported, except for
    // the reward, which stays out of the experiment.
    telemetry.fetchRemoteConfig({{"interval_video", 0}, {"keyword_game_mode", ""}, {"win_reward", 0}});
    EXPECT_EQ(values(), defaults);
    EXPECT_EQ(telemetry.analyticsClient.calls, (QStringList{"interval_video=1800", "keyword_game_mode=hard"}));
}

TEST_F(RemoteConfigTest, AFailedFetchABrokenClientAndTheSimulatorLeaveTheDefaults)
{
    init();
    client.endFetch(true);
    // The client is repaired before the third init, so that the simulator alone accounts for that
    // error. All three attempts report true, and analytics hears nothing.
    client.isBroken = true;
    init();
    client.isBroken = false;
    device.details.platform = PlatformKind::Simulator;
    init();
    EXPECT_EQ(outcomes, std::vector(3, true));
    EXPECT_EQ(values(), defaults);
    EXPECT_EQ(telemetry.analyticsClient.calls, QStringList());
}

} // namespace
} // namespace kormela
