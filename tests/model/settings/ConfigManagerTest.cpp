/*
 * Checks how the settings, score, hint balance and account are loaded, changed and written as one
 * JSON record. Tests plant a record with loadFrom or call setters, then compare the getters, which
 * show memory, with stored(), which shows the file. The two may differ: score, switches and
 * account are written at once, while hint changes wait for a save. The last test adds the
 * catalogue and puzzle files, which a change of account resets.
 */
#include "model/settings/ConfigManager.h"

#include "base/Json.h"
#include "model/catalogue/ScanwordStorage.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"

#include <QFile>

#include <gmock/gmock.h>

#include <climits>

namespace kormela {
namespace {

using testing::ElementsAre;

// The complete record expected from an empty start. Tests compare whole objects, so a new setting
// has to be added here as well.
const QByteArray DEFAULTS = R"({
    "rating": 0, "solved": 0, "hints": {"count": 20, "reward": 0, "unixtime": 0}, "keyboard": 1, "widekeyboard": 1,
    "vibrator": 1, "joke": 1, "popup_scanword": 1, "sound": 0, "user": {}, "tutorial": 0, "removeHint": 0,
    "last_user_id": -1, "autoaim": 1, "alert": 1, "skip": 1, "interval_video": 86400, "autoOffDisplay": 0,
    "enlargeQuestion": 0, "enlargeImage": 0, "infinityInput": 0, "deleteStopFirstLetter": 0, "percent": 0,
    "moveGrid": 0, "howToBuy": 1, "lastTimeSync": -1, "bigQuestionBar": 1, "animateInputLetters": 1,
    "filter": "all", "notifications": 1})";

struct ConfigManagerTest : testing::Test, TestPlatform {
    // Reads the file afresh and bypasses config, so it shows what was really written.
    QJsonObject stored() const { return json::decode(files.readFile({CONFIG_NAME})).toObject(); }
    void loadFrom(const QByteArray& text)
    {
        files.saveToFile({CONFIG_NAME}, text);
        config.load();
    }

    Catalog catalog;
    // Declared before config, whose callback pushes into it, so it exists first and is destroyed
    // last.
    std::vector<int> reportedScores;
    ConfigManager config{files, clock, catalog, [this](int score) { reportedScores.push_back(score); }};
};

TEST_F(ConfigManagerTest, AFileWithoutARecordGivesTheDefaults)
{
    for (const char* text : {"", "[1]", "{\"rating\": 5", "\xff\xfe", R"({"user": [], "hints": 3})"}) {
        // Makes memory differ from the defaults before each load; a load that merely left old
        // values in place would then be noticed.
        config.addHints(1);
        loadFrom(text);
        config.save();
        EXPECT_EQ(stored(), json::decode(DEFAULTS).toObject()) << text;
    }
}

TEST_F(ConfigManagerTest, EveryValueSurvivesLoadingAndSaving)
{
    QJsonObject record = json::decode(DEFAULTS).toObject();
    // Gives each top-level number a value other than its default: 0 becomes 1, 1 becomes 0, -1
    // becomes 2 and 86400 becomes -86399. A key that loading or saving forgets then shows up in
    // the comparison.
    for (QJsonValueRef value : record)
        if (value.isDouble())
            value = 1 - value.toInt();
    record[u"filter"] = u"began"_qs;
    // The time is beyond the range of a signed 32-bit integer, so a narrower type on the way would
    // spoil it.
    record[u"hints"] = json::decode(R"({"count": 0, "reward": 2, "unixtime": 4102444800})");
    // The id is a number in the file and text in memory, yet must be written back as a number.
    record[u"user"] = json::decode(R"({"id": 7, "name": "Аня", "registration_type": "vk", "social_id": "55",
        "user_facebook_id": "66", "date_added": "2020-01-02 03:04:05", "hash": "abc"})");

    loadFrom(json::encode(record));
    config.save();

    EXPECT_EQ(stored(), record);
    EXPECT_EQ(config.getUser().id, u"7"_qs);
    EXPECT_EQ(config.getLastRewardTime(), 4102444800);
}

TEST_F(ConfigManagerTest, AValueOfTheWrongTypeTakesItsDefaultAndTheOthersStay)
{
    // Faults are judged value by value, even inside nested objects: a count of 1e99 doesn't fit
    // and falls back to 20, while the reward of 3 beside it is kept. The same goes for the user,
    // whose name stays although the id is unusable.
    loadFrom(R"({"rating": "many", "solved": 4, "hints": {"count": 1e99, "reward": 3}, "joke": null, "sound": 1,
                 "filter": 5, "user": {"id": {}, "name": "Аня"}})");

    EXPECT_EQ(config.getScore(), 0);
    EXPECT_EQ(config.getSolved(), 4);
    EXPECT_EQ(config.getHints(), 20);
    EXPECT_EQ(config.getReward(), 3);
    EXPECT_TRUE(config.getJoke());
    EXPECT_TRUE(config.getSound());
    EXPECT_EQ(config.getFilter(), u"all"_qs);
    EXPECT_EQ(config.getUser(), User{.name = u"Аня"_qs});
}

TEST_F(ConfigManagerTest, TheBalanceChangesInMemoryUntilItIsSaved)
{
    // From the default 20 this leaves 0, and useHint then goes on to -1: the balance has no floor
    // at zero.
    config.addHints(-20);
    config.useHint();
    config.useReward();
    config.setHelpMode(true);
    EXPECT_EQ(config.getHints(), -1);
    EXPECT_EQ(config.getReward(), 1);
    EXPECT_EQ(config.getLastRewardTime(), clock.unixTime());

    // Nothing was written, so loading brings back the defaults. Help mode isn't part of the record
    // and therefore stays on.
    config.load();
    EXPECT_EQ(config.getHints(), 20);
    EXPECT_EQ(config.getReward(), 0);
    EXPECT_EQ(config.getHelpMode(), true);

    // 20 plus INT_MAX would overflow; the balance stops at 2147483647 instead.
    config.addHints(INT_MAX);
    config.useReward();
    // Sets the reward back to 0, stores the given time and writes the record, taking the unsaved
    // hints along.
    config.refreshReward(77);
    EXPECT_EQ(stored()[u"hints"], json::decode(R"({"count": 2147483647, "reward": 0, "unixtime": 77})"));
}

TEST_F(ConfigManagerTest, EachWriteReportsTheScoreInMemory)
{
    config.addScore(3);
    const QJsonObject other{{u"rating"_qs, 99}};
    // Writes the given object as it is, but reports the 3 held in memory and not the 99 being
    // written.
    config.save(other);
    EXPECT_EQ(stored(), other);
    EXPECT_THAT(reportedScores, ElementsAre(3, 3));

    files.removeFile({CONFIG_NAME});
    // A folder under the file's name makes writing fail. The score still grows in memory, but no
    // report is sent for it.
    files.createFolder({CONFIG_NAME});
    config.addScore(1);
    EXPECT_EQ(config.getScore(), 4);
    EXPECT_THAT(reportedScores, ElementsAre(3, 3)) << "nothing was written";
}

TEST_F(ConfigManagerTest, SavingNeverWritesIntoTheOldFile)
{
    loadFrom(R"({"rating": 5})");
    // Keeps the old file open across the save. Writing in place would show through this handle,
    // whereas putting a new file under the same name leaves the old content readable. Unbuffered
    // reading keeps an earlier buffer from hiding a change.
    QFile old(*files.pathForFile({CONFIG_NAME}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

    config.addScore(1);

    EXPECT_EQ(old.readAll(), QByteArray(R"({"rating": 5})"));
    EXPECT_EQ(stored()[u"rating"], 6);
}

TEST_F(ConfigManagerTest, EachSwitchOfTheSettingsScreenChangesItsOwnKey)
{
    for (const auto& [id, key] : {std::pair{"AutoOffDisplay", "autoOffDisplay"},
                                  {"Joke", "joke"},
                                  {"Notifications", "notifications"},
                                  {"Autoaim", "autoaim"},
                                  {"MoveGrid", "moveGrid"},
                                  {"Vibrator", "vibrator"},
                                  {"PopupPercent", "percent"},
                                  {"Sound", "sound"},
                                  {"Alert", "alert"}}) {
        // Takes the whole table and flips one key, so a switch that also touches another key
        // fails.
        QJsonObject expected = config.getSettingsTable();
        expected[QLatin1String(key)] = 1 - expected[QLatin1String(key)].toInt();
        // The item holds pointers to a getter and a setter of ConfigManager, which are called on
        // config through .* below.
        const auto item = ConfigManager::findSwitch(QLatin1String(id)).value();
        (config.*item.set)(!(config.*item.get)());
        EXPECT_EQ(stored(), expected) << id;
    }
    // "skip" is a key of the record but no switch of the screen.
    EXPECT_FALSE(ConfigManager::findSwitch(u"Skip"_qs));
}

TEST_F(ConfigManagerTest, StoringAnAccountDatesItAndKeepsTheFacebookId)
{
    // The accounts stored next carry no Facebook id, so this one must be kept through both.
    config.setUserFacebookId(u"fb"_qs);
    config.setUser({.id = u"007"_qs, .name = u"Аня"_qs, .hash = u"h"_qs});
    // Replaces the account wholly, so the earlier id and hash disappear, while last_user_id keeps
    // the last id given. "007" is stored as text, since a number would lose its zeros.
    config.setUser({.name = u"Оля"_qs});

    EXPECT_EQ(stored()[u"last_user_id"], u"007"_qs);
    EXPECT_EQ(stored()[u"user"],
              json::decode(R"({"name": "Оля", "date_added": "2024-03-15 00:00:00", "user_facebook_id": "fb"})"));
}

TEST_F(ConfigManagerTest, OnlyAnotherAccountWipesTheProgress)
{
    createTestCatalog(catalog, files, 2);
    ScanwordStorage storage(catalog, clock);
    // Set before the snapshot, so the final comparison also proves that the mark outlives the
    // wipe.
    storage.setMark(1, 4);
    const auto untouched = storage.getScanwordDataById(1);
    catalog.execute(u"UPDATE scanword SET percent = 40, words_ids = '[1]', is_sync = 0, solving_time = 5, "
                    "solving_start = 6"_qs);
    // This path leads out of the puzzle's base folder; the wipe must not follow it to the file
    // created below.
    catalog.execute(u"UPDATE scanword SET path = '../' WHERE id = 2"_qs);
    files.createFolder({u"1/1"_qs});
    for (const QString& name : {SCANWORD_SAVE_NAME, SCANWORD_SAVE_NAME_V2, SCANWORD_DATA_NAME})
        files.saveToFile({u"1/1/"_qs + name}, "[]");
    QFile outside(dataFolder.filePath(SCANWORD_SAVE_NAME));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));

    // None of these counts as a change of account: the first sign-in, an account without an id,
    // and the same id 7 again, read from the file as text.
    config.setUser({.id = u"7"_qs});
    config.setUser({});
    loadFrom(R"({"last_user_id": "7", "rating": 12})");
    config.setUser({.id = u"7"_qs});
    EXPECT_EQ(storage.getPercentComplete(1), 40);

    // A different id clears the progress in the catalogue and both save files, but leaves the
    // puzzle's data file and the score.
    config.setUser({.id = u"8"_qs});
    EXPECT_EQ(storage.getScanwordDataById(1), untouched);
    EXPECT_THAT(files.listFiles({u"1/1"_qs}), ElementsAre(SCANWORD_DATA_NAME));
    EXPECT_TRUE(outside.exists());
    EXPECT_EQ(config.getScore(), 12);
    EXPECT_EQ(stored()[u"last_user_id"], 8);
}

} // namespace
} // namespace kormela
