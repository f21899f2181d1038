/*
 * Holds one configuration record in memory and writes it whole to the file on each save, so a
 * setter that saves also persists earlier changes that did not, such as spent hints. A successful
 * write then reports the score. Changing the account is the one path that reaches beyond the
 * record: it clears progress in the catalogue and deletes save files before the new account is
 * stored.
 */
#include "model/settings/ConfigManager.h"

#include "base/Constants.h"
#include "base/Json.h"
#include "model/catalogue/SQLiteHelper.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace kormela {
namespace {

/// Amounts come from servers and push messages; none may wrap a balance round.
int saturatingSum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so 2147483647 + 1 gives 2147483648 and is cut back to
    // 2147483647 instead of turning negative.
    return static_cast<int>(std::clamp<qint64>(qint64{a} + b, Limits::min(), Limits::max()));
}

} // namespace

ConfigManager::ConfigManager(FileSystem& files, const Clock& clock, Catalog& catalog, ScoreReporter reportScore)
    : files_(files), clock_(clock), catalog_(catalog), reportScore_(std::move(reportScore))
{}

void ConfigManager::load()
{
    // Content that is not an object becomes an empty one, which yields the defaults.
    record_ = Configuration::fromJson(json::decode(files_.readFile({CONFIG_NAME})).toObject());
}

void ConfigManager::save()
{
    save(getSettingsTable());
}

void ConfigManager::save(const QJsonObject& record)
{
    if (files_.saveToFile({CONFIG_NAME}, json::encodeIndented(record)) && reportScore_)
        reportScore_(record_.rating);
}

void ConfigManager::addScore(int points)
{
    store(record_.rating, saturatingSum(record_.rating, points));
}

void ConfigManager::addHints(int count)
{
    record_.hints.count = saturatingSum(record_.hints.count, count);
}

void ConfigManager::useReward()
{
    record_.hints.reward = saturatingSum(record_.hints.reward, 1);
    record_.hints.unixtime = clock_.unixTime();
}

void ConfigManager::refreshReward(UnixTime time)
{
    // Set before the time is stored, because that call saves and so writes both fields together.
    record_.hints.reward = 0;
    store(record_.hints.unixtime, time);
}

void ConfigManager::setUser(const User& user)
{
    if (user.id) {
        // The first account ever keeps the progress made without one. A user without an id leaves
        // the last id alone, so signing out and back in as "1" wipes nothing, while "2" after that
        // does. The new id is saved only after the wipe, so an interrupted wipe is repeated at the
        // next sign-in.
        if (record_.last_user_id && record_.last_user_id != user.id)
            wipeProgress();
        record_.last_user_id = user.id;
    }
    record_.user = user;
    if (!user.date_added)
        record_.user.date_added = clock_.now().date().toString(Qt::ISODate) + u" 00:00:00"_qs;
    save();
}

void ConfigManager::wipeProgress()
{
    // The sign-in at start-up may end before the loader has opened the catalogue.
    Catalog own;
    if (!catalog_.isOpen() && files_.fileIsExists({DATABASE_NAME}))
        own.open(files_, {DATABASE_NAME});
    Catalog& catalog = catalog_.isOpen() ? catalog_ : own;
    // A catalogue without the progress column has nothing to clear.
    if (!SQLiteHelper::dbColumnExists(catalog, u"scanword"_qs, u"percent"_qs))
        return;

    // Has to run before the update, which empties the very column that this condition tests.
    const auto begun = SQLiteHelper::execQuery(catalog, u"SELECT path FROM scanword WHERE percent > 0"_qs);
    // Rows that cannot be written cost no save, and a kill leaves the rows that say which saves are still to go.
    catalog.transaction([&] {
        SQLiteHelper::execQuery(catalog, u"UPDATE scanword SET solving_time = NULL, solving_start = NULL, "
                                         "percent = NULL, is_sync = NULL, words_ids = NULL"_qs);
        for (const SqlRow& row : begun) {
            const File folder{row.text(u"path").value_or(QString())};
            files_.removeFile(folder / SCANWORD_SAVE_NAME_V2);
            files_.removeFile(folder / SCANWORD_SAVE_NAME);
        }
    });
}

std::optional<ConfigManager::Switch> ConfigManager::findSwitch(const QString& id)
{
    static const std::map<QString, Switch> SWITCHES{
        {u"AutoOffDisplay"_qs, {&ConfigManager::getAutoOffDisplay, &ConfigManager::setAutoOffDisplay}},
        {u"Joke"_qs, {&ConfigManager::getJoke, &ConfigManager::setJoke}},
        {u"Notifications"_qs, {&ConfigManager::getNotifications, &ConfigManager::setNotifications}},
        {u"Autoaim"_qs, {&ConfigManager::getAutoaim, &ConfigManager::setAutoaim}},
        {u"MoveGrid"_qs, {&ConfigManager::getMoveGrid, &ConfigManager::setMoveGrid}},
        {u"Vibrator"_qs, {&ConfigManager::getVibrator, &ConfigManager::setVibrator}},
        {u"PopupPercent"_qs, {&ConfigManager::getPopupPercent, &ConfigManager::setPopupPercent}},
        {u"Sound"_qs, {&ConfigManager::getSound, &ConfigManager::setSound}},
        {u"Alert"_qs, {&ConfigManager::getAlert, &ConfigManager::setAlert}},
    };
    // An unknown id gives nothing, so callers must check before using the accessors.
    const auto found = SWITCHES.find(id);
    return found == SWITCHES.end() ? std::nullopt : std::optional(found->second);
}

} // namespace kormela
