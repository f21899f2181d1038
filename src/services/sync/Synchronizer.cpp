/*
 * Exchanges settings, progress, marks, comment counts and the purchase count with the server, one
 * step for each. A step sends its request bound to the object's own lifetime, stores the answer
 * and then reports; a full run starts the next step from the report of the one before. Progress
 * rows have is_sync = 0 while they wait for upload, and they are merged with the server's before
 * they are sent, so that richer progress on either side survives.
 */
#include "services/sync/Synchronizer.h"

#include "base/Json.h"
#include "model/catalogue/SQLiteHelper.h"
#include "model/settings/ConfigManager.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "services/api/ApiServer.h"

#include <QLoggingCategory>

#include <array>
#include <limits>
#include <map>

namespace kormela {
namespace {

/// Off unless QT_LOGGING_RULES has "kormela.sync.debug=true".
Q_LOGGING_CATEGORY(stepLog, "kormela.sync", QtInfoMsg)

const QString SELECT_WAITING =
    u"SELECT id, words_ids, solving_time, solving_start, percent, status FROM scanword WHERE is_sync = 0"_qs;

/// Safe to call when there is no callback or its owner is gone.
Synchronizer::Callback reporter(Owner owner, Synchronizer::Callback callback)
{
    if (!callback)
        return [](const SyncResult&) {};
    return guarded(std::move(owner), std::move(callback));
}

/// False, with nothing written, when the catalogue cannot be written: the step must report all the same.
bool tryTransaction(Catalog& catalog, const std::function<void()>& work)
{
    // SqlError alone is turned into a result; other exceptions pass through to the caller.
    try {
        catalog.transaction(work);
        return true;
    } catch (const SqlError& error) {
        qWarning() << "Cannot store what the server sent:" << error.what();
        return false;
    }
}

// Measures progress so that two versions of a puzzle can be compared: "[3,8]" counts 2, a missing
// list 0, and a solved puzzle more than any list.
qsizetype knownClues(const ProgressRow& row)
{
    // A solved puzzle travels with an empty list of clues, so its length says nothing.
    if (row.percent == PERCENT_SOLVED)
        return std::numeric_limits<qsizetype>::max();
    return json::decode(row.words_ids.value_or(QString()).toUtf8()).toArray().size();
}

// Rows that do not wait for upload take the server's values outright. A waiting row with 4 clues
// stays when the server knows 3 or 4 and is overwritten when it knows 5. A solved waiting row
// always stays.
void mergeProgress(Catalog& catalog, const std::vector<ProgressRow>& remoteRows)
{
    std::map<int, qsizetype> cluesOfWaiting;
    for (const ProgressRow& row : SQLiteHelper::select<ProgressRow>(catalog, SELECT_WAITING))
        cluesOfWaiting[row.id] = knownClues(row);

    for (const ProgressRow& row : remoteRows) {
        if (const auto local = cluesOfWaiting.find(row.id);
            local != cluesOfWaiting.end() && local->second >= knownClues(row))
            continue;
        // is_sync is not set here, so an overwritten row that was waiting still goes out with the
        // next upload, now with the server's values.
        SQLiteHelper::execQuery(
            catalog,
            u"UPDATE scanword SET words_ids = ?, solving_start = ?, solving_time = ?, percent = ?, status = ? "
            "WHERE id = ?"_qs,
            {row.words_ids, row.solving_start, row.solving_time, row.percent, row.status.value_or(0), row.id});
    }
}

/// A row that changed while it was on its way keeps waiting.
void markUploaded(Catalog& catalog, const std::vector<ProgressRow>& uploaded)
{
    // NULL takes the row out of SELECT_WAITING, which asks for is_sync = 0.
    for (const ProgressRow& row : uploaded)
        if (SQLiteHelper::selectFirst<ProgressRow>(catalog, SELECT_WAITING + u" AND id = ?"_qs, {row.id}) == row)
            SQLiteHelper::execQuery(catalog, u"UPDATE scanword SET is_sync = NULL WHERE id = ?"_qs, {row.id});
}

/// Runs `update` with the value and the id of each row of an answer, and reports.
template <class Row, class Value>
ApiServer::Callback<std::vector<Row>> columnWriter(Catalog& catalog, QString update, Value Row::*value,
                                                   Synchronizer::Callback report)
{
    // All rows go into one transaction, so a failure leaves none of them written. No answer counts
    // as an error, but an empty list of rows is a success. The catalogue is held by reference and
    // must outlive the request.
    return [&catalog, update = std::move(update), value, report = std::move(report)](const auto& rows) {
        const bool isStored = rows && tryTransaction(catalog, [&] {
                                  for (const Row& row : *rows)
                                      SQLiteHelper::execQuery(catalog, update, {row.*value, row.id});
                              });
        report({.isError = !isStored});
    };
}

} // namespace

// `steps_` is a span and owns nothing, so the arrays must be static. They must also have the same
// length, or the conditional below has no common type. The account steps would never report
// without an account, and the chain would stop at the first.
void Synchronizer::initFullSync()
{
    static constexpr std::array WITH_ACCOUNT{Step{"syncSettings", &Synchronizer::syncSettings},
                                             Step{"syncDb", &Synchronizer::syncDb}};
    static constexpr std::array WITHOUT_ACCOUNT{Step{"syncMarsk", &Synchronizer::syncMarsk},
                                                Step{"CommentsCount", &Synchronizer::CommentsCount}};
    steps_ = with_.user.hasCredentials() ? WITH_ACCOUNT : WITHOUT_ACCOUNT;
}

void Synchronizer::syncFull(Owner owner, Callback callback)
{
    initFullSync();
    runSteps(steps_, {}, reporter(std::move(owner), std::move(callback)));
}

// Calls itself with one step fewer from each step's report and carries any error along. If the
// first of two steps fails, the second still runs, and the final report has isError set.
void Synchronizer::runSteps(std::span<const Step> steps, SyncResult soFar, const Callback& report)
{
    if (steps.empty()) {
        report(soFar);
        // The time is set after the report, so a callback that asks for the last synchronisation
        // still gets the earlier one. A run with any failed step leaves it unchanged.
        if (!soFar.isError)
            with_.config.setLastTimeSync(with_.clock.unixTime());
        return;
    }
    qCDebug(stepLog) << steps.front().name;
    (this->*steps.front().run)(lifetime_, [this, steps, soFar, report](const SyncResult& result) {
        runSteps(steps.subspan(1), {.isError = soFar.isError || result.isError}, report);
    });
}

// Allows one request timeout for each step, so two steps give twice the timeout. Before
// initFullSync or syncFull has run there are no steps and the result is zero.
Seconds Synchronizer::getMaxTimeSync() const
{
    return ApiServer::getTimeoutRespose() * std::ssize(steps_);
}

UnixTime Synchronizer::getLastTimeSync() const
{
    return with_.config.getLastTimeSync();
}

void Synchronizer::syncSettings(Owner owner, Callback callback)
{
    // Must be read before the next line moves the callback away. A call without a callback, such
    // as the one after a purchase, is not logged.
    const bool isLogged = callback && with_.logHints;
    const Callback report = reporter(std::move(owner), std::move(callback));
    with_.api.getSettings(lifetime_, [this, isLogged, report](const std::optional<QJsonObject>& remote) {
        exchangeSettings(remote);
        report({.isError = !remote});
        if (remote && isLogged)
            with_.logHints(u"sync"_qs);
    });
}

// With a local score of 40 and a remote rating of 55 the server's record is saved here. Otherwise,
// and also when nothing was fetched, the device's settings are sent. The "user" entry is left out
// of the upload and put back into a record taken from the server, so the device keeps its own.
void Synchronizer::exchangeSettings(const std::optional<QJsonObject>& remote)
{
    ConfigManager& config = with_.config;
    config.load();
    QJsonObject local = config.getSettingsTable();
    const QJsonValue account = local.take(u"user");

    if (remote && config.getScore() < Configuration::fromJson(*remote).rating) {
        QJsonObject record = *remote;
        record[u"user"] = account;
        config.save(record);
        config.load();
    } else {
        with_.api.setSettings(local);
    }
}

void Synchronizer::syncDb(Owner owner, Callback callback)
{
    const Callback report = reporter(std::move(owner), std::move(callback));
    with_.api.getScanwords(lifetime_, [this, report](const std::optional<std::vector<ProgressRow>>& rows) {
        const bool isMerged = rows && tryTransaction(with_.catalog, [&] { mergeProgress(with_.catalog, *rows); });
        // Uploading without a merge could send a waiting row that knows less than the server does.
        // The step reports without waiting for this upload, and rows that are not accepted go on
        // waiting.
        if (isMerged)
            sendNotSyncScanwordsToServer();
        report({.isError = !isMerged});
    });
}

void Synchronizer::sendNotSyncScanwordsToServer()
{
    with_.api.updateScanwords(lifetime_, SQLiteHelper::select<ProgressRow>(with_.catalog, SELECT_WAITING),
                              [this](const std::vector<ProgressRow>& rows, bool isAccepted) {
                                  if (isAccepted)
                                      tryTransaction(with_.catalog, [&] { markUploaded(with_.catalog, rows); });
                              });
}

void Synchronizer::syncMarsk(Owner owner, Callback callback)
{
    with_.api.getMarks(lifetime_, columnWriter(with_.catalog, u"UPDATE scanword SET mark = ? WHERE id = ?"_qs,
                                               &MarkRow::mark, reporter(std::move(owner), std::move(callback))));
}

void Synchronizer::CommentsCount(Owner owner, Callback callback)
{
    with_.api.getCommentsCount(lifetime_,
                               columnWriter(with_.catalog, u"UPDATE scanword SET comments_count = ? WHERE id = ?"_qs,
                                            &CommentCountRow::count, reporter(std::move(owner), std::move(callback))));
}

void Synchronizer::syncCountTransactions(Owner owner, Callback callback)
{
    const Callback report = reporter(std::move(owner), std::move(callback));
    const int count = json::toInt(with_.preferences.value(PREFERENCE_COUNT_TRANSACTIONS)).value_or(0);
    with_.api.addCountTrasactions(lifetime_, count, [this, report](const HttpResponse& response) {
        // Unless the server confirms with state "ok", the count is kept for a later call.
        if (!response.isError && json::decode(response.body)[u"state"] == u"ok"_qs)
            with_.preferences.save(PREFERENCE_COUNT_TRANSACTIONS, 0);
        report({.isError = response.isError});
    });
}

} // namespace kormela
