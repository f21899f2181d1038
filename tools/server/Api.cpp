/*
 * Answers the API's operations and stores crash reports. `answerApi` finds the operation in a
 * table, checks the HTTP method and runs the handler inside one database transaction, so a handler
 * that raises halfway leaves nothing behind. A handler takes its fields from `Parameters`, which
 * it gets fresh for the request, runs its SQL and returns JSON. The handlers here keep no state
 * between requests: what lasts is in the database. Uploads of settings and progress are compared
 * with the stored copy first, and an upload that is behind is dropped but still answered with
 * "ok".
 */
#include "server/Api.h"

#include "base/Constants.h"
#include "base/Json.h"
#include "base/Text.h"
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Request.h"

#include <algorithm>
#include <limits>

namespace kormela::server {
namespace {

constexpr int SOLVED_PERCENT = 100;
constexpr int LOWEST_MARK = 1;
constexpr int HIGHEST_MARK = 5;
constexpr Seconds VIDEO_INTERVAL = 30min;

/// Some callers look at the one key and some at the other.
QJsonObject ok()
{
    return {{u"state"_qs, u"ok"_qs}, {u"message"_qs, u"ok"_qs}};
}

// An account's own data. A device uploads without looking first when it leaves a puzzle or fails to fetch, so the
// server keeps what is further on by the rules that the devices merge with.

QJsonObject storedSettings(Database& database, qint64 user)
{
    // An unknown account gives an empty row and so an empty text. `toObject()` makes an empty
    // object of anything that is not one, so callers need not tell the cases apart.
    const QJsonObject account = database.row("SELECT settings FROM accounts WHERE id = ?", {user});
    return json::decode(account[u"settings"].toString().toUtf8()).toObject();
}

QJsonValue getSettings(Database& database, const Parameters& parameters)
{
    return QJsonObject{{u"settings"_qs, storedSettings(database, parameters.integer("user_id"))}};
}

QJsonValue setSettings(Database& database, const Parameters& parameters)
{
    // Settings without a numeric rating count as 0, so the first upload of an account is compared
    // with 0 and not with nothing.
    const auto rating = [](const QJsonValue& settings) { return json::toNumber(settings[u"rating"]).value_or(0); };
    const qint64 user = authenticate(database, parameters);
    const QJsonValue settings = parameters.json("settings", QJsonValue::Object);
    // Equal ratings let the upload win, because other settings can change while the rating stands
    // still. With 120 stored, an upload of 120 replaces it and one of 90 is ignored.
    if (rating(settings) >= rating(storedSettings(database, user)))
        database.run("UPDATE accounts SET settings = ? WHERE id = ?",
                     {QString::fromUtf8(json::encode(settings)), user});
    return ok();
}

/// A solved row travels with an empty list of clues.
qsizetype solvedClues(const QJsonValue& row)
{
    // The largest possible count puts a solved row above any unfinished one: 40 stored clues give
    // way to a solved row with none, and never the other way round. Two solved rows tie.
    if (json::toInt(row[u"percent"]) == SOLVED_PERCENT)
        return std::numeric_limits<qsizetype>::max();
    // `words_ids` is a JSON array inside a string, hence the second decoding: "[4,9,12]" counts as
    // 3. A puzzle with no stored row counts as 0, so its first upload is kept.
    return json::decode(row[u"words_ids"].toString().toUtf8()).toArray().size();
}

QJsonValue getProgress(Database& database, const Parameters& parameters)
{
    // Columns that are NULL are absent from an entry, since `Database` leaves them out.
    return database.rows("SELECT scanword_id, words_ids, solving_start, solving_time, percent, status FROM progress "
                         "WHERE user_id = ? ORDER BY scanword_id",
                         {parameters.integer("user_id")});
}

QJsonValue setProgress(Database& database, const Parameters& parameters)
{
    // One proof of identity covers the whole list. The rows are stored under this id and cannot
    // name another account.
    const qint64 user = authenticate(database, parameters);
    for (const QJsonArray rows = parameters.json("scanwords", QJsonValue::Array).toArray();
         const QJsonValue row : rows) {
        const auto puzzle = json::toInteger(row[u"id"]);
        // Rows before the bad one may already be written. The transaction around the handler takes
        // them back, so a list is stored as a whole or not at all.
        if (!puzzle)
            throw malformed("scanwords");
        const QJsonObject stored = database.row(
            "SELECT words_ids, percent FROM progress WHERE user_id = ? AND scanword_id = ?", {user, *puzzle});
        // Each puzzle is judged by itself, so one request may advance some and leave others. A tie
        // goes to the upload, which refreshes time and status. The statement names no columns: its
        // seven values must stay in the order of the table.
        if (solvedClues(row) >= solvedClues(stored))
            database.run("REPLACE INTO progress VALUES (?, ?, ?, ?, ?, ?, ?)",
                         {user, *puzzle, row[u"words_ids"], row[u"solving_start"], row[u"solving_time"],
                          row[u"percent"], row[u"status"]});
    }
    return ok();
}

QJsonValue addTransactions(Database& database, const Parameters& parameters)
{
    // The numbered placeholders let the account come first in the list, so it is authenticated
    // before the count is read. The field is an increment, not a new total: 7 stored and 2 sent
    // make 9.
    database.run("UPDATE accounts SET transactions_count = transactions_count + ?2 WHERE id = ?1",
                 {authenticate(database, parameters), parameters.integer("transactions_count")});
    return ok();
}

/// An entry whose answer was lost comes again under the same `unique_id`.
QJsonValue addHintLog(Database& database, const Parameters& parameters)
{
    // OR IGNORE skips a row that would break a uniqueness rule and raises nothing. A repeated
    // entry therefore gets the same "ok" as the first.
    database.run("INSERT OR IGNORE INTO hint_log VALUES (?, ?, ?, ?, ?, ?)",
                 {authenticate(database, parameters), parameters.requiredText("unique_id"), parameters.text("type"),
                  parameters.base64("value"), parameters.integer("time"), parameters.base64("device_id")});
    return ok();
}

/// The wish is only noted: this server sends no mail.
QJsonValue recoverPassword(Database& database, const Parameters& parameters)
{
    database.run("INSERT INTO password_recoveries VALUES (?)", {parameters.requiredText("email")});
    return ok();
}

// What the players tell of the puzzles.

QJsonValue getRecordTime(Database& database, const Parameters& parameters)
{
    // Without a matching row `min` yields NULL, which `Database` leaves out, so the answer is an
    // object without `time`. Times of 0 or less do not count as records.
    return database.row("SELECT min(solving_time) AS time FROM times WHERE scanword_id = ? AND solving_time > 0",
                        {parameters.integer("scanword_id")});
}

QJsonValue setTime(Database& database, const Parameters& parameters)
{
    // Earlier times are not replaced. The record is worked out when it is asked for.
    database.run("INSERT INTO times VALUES (?, ?, ?, ?)",
                 {authenticate(database, parameters), parameters.integer("scanword_id"),
                  parameters.integer("solving_time"), parameters.integer("solving_start")});
    return ok();
}

QJsonValue setMark(Database& database, const Parameters& parameters)
{
    const qint64 user = authenticate(database, parameters);
    const qint64 puzzle = parameters.integer("scanword_id");
    // REPLACE removes a row with the same key before it inserts, so the average below does not
    // count the old mark as well.
    database.run("REPLACE INTO marks VALUES (?, ?, ?)",
                 {user, puzzle, parameters.integer("mark", LOWEST_MARK, HIGHEST_MARK)});
    // Read after the write and in the same transaction, so the average includes the new mark: 4, 5
    // and 5 give 4.67. The constant column puts the "ok" into the same object.
    return database.row("SELECT 'ok' AS message, round(avg(mark), 2) AS averageMark FROM marks WHERE scanword_id = ?",
                        {puzzle});
}

QJsonValue getMarks(Database& database, const Parameters&)
{
    return database.rows("SELECT scanword_id AS id, round(avg(mark), 2) AS mark FROM marks GROUP BY scanword_id");
}

QJsonValue getMarkCounts(Database& database, const Parameters&)
{
    // Grouping yields only puzzles that have a mark. The others are absent and not listed with 0.
    return database.rows("SELECT scanword_id AS id, count(*) AS count FROM marks GROUP BY scanword_id");
}

QJsonValue addComment(Database& database, const Parameters& parameters)
{
    const qint64 user = authenticate(database, parameters);
    const QString comment = parameters.base64("comment");
    // A comment that decodes to nothing is refused before anything is inserted.
    if (comment.isEmpty())
        throw malformed("comment");
    // The columns are named because the table also has an `id`, which the database fills in and
    // which karma and the order of comments refer to.
    database.run("INSERT INTO comments (user_id, scanword_id, comment) VALUES (?, ?, ?)",
                 {user, parameters.integer("scanword_id"), comment});
    return ok();
}

QJsonValue getComments(Database& database, const Parameters& parameters)
{
    // `total` gives 0 for a comment without votes, where `sum` would give NULL and the `karma` key
    // would vanish. The sum is a subquery because joining the votes would repeat a comment for
    // each of them.
    QJsonArray comments =
        database.rows("SELECT comments.id, name AS user_name, comment, "
                      "(SELECT total(karma) FROM karma WHERE comment_id = comments.id) AS karma "
                      "FROM comments JOIN accounts ON accounts.id = user_id WHERE scanword_id = ? ORDER BY comments.id",
                      {parameters.integer("scanword_id")});
    // `entry` refers into the array but `toObject()` copies, so the changed object has to be
    // assigned back.
    for (QJsonValueRef entry : comments) {
        QJsonObject comment = entry.toObject();
        comment.insert(u"comment", encodeToBase64(comment.value(u"comment").toString()));
        entry = comment;
    }
    return comments;
}

QJsonValue getCommentCounts(Database& database, const Parameters&)
{
    return database.rows("SELECT scanword_id AS id, count(*) AS count FROM comments GROUP BY scanword_id");
}

QJsonValue putKarma(Database& database, const Parameters& parameters)
{
    // The lowest possible limit is passed so that karma may be negative.
    database.run("REPLACE INTO karma VALUES (?, ?, ?)",
                 {authenticate(database, parameters), parameters.integer("comment_id"),
                  parameters.integer("karma", std::numeric_limits<qint64>::min())});
    return ok();
}

QJsonValue getPuzzleInfo(Database& database, const Parameters& parameters)
{
    // Marks and comments are stacked, not joined, since a join would multiply them. A comment's
    // NULL mark is ignored by `avg`, and a mark adds 0 to the count: marks 4 and 5 with three
    // comments give 4.5 and 3. It must be UNION ALL, because UNION would merge those three equal
    // comment rows into one. Both ends of the range are included.
    return database.rows("SELECT scanword_id AS id, round(avg(mark), 2) AS mark, total(comments) AS comments_count "
                         "FROM (SELECT scanword_id, mark, 0 AS comments FROM marks "
                         "      UNION ALL SELECT scanword_id, NULL, 1 FROM comments) "
                         "WHERE scanword_id BETWEEN ? AND ? GROUP BY scanword_id",
                         {parameters.integer("start_id"), parameters.integer("end_id")});
}

QJsonValue addUserQuestion(Database& database, const Parameters& parameters)
{
    database.run("INSERT INTO user_questions VALUES (?, ?, ?, ?, ?)",
                 {parameters.integer("user_id"), parameters.integer("scanword_id"), parameters.base64("worst_question"),
                  parameters.base64("best_question"), parameters.base64("user_question")});
    return ok();
}

// The application itself.

QJsonValue getVersion(Database&, const Parameters&)
{
    return QJsonObject{{u"application_version"_qs, applicationVersion}};
}

QJsonValue getVideoInterval(Database&, const Parameters&)
{
    // Sent in seconds: 30 minutes become 1800.
    return QJsonObject{{u"interval_video"_qs, qint64{VIDEO_INTERVAL.count()}}};
}

struct Route {
    const char* method;
    QStringView operation;
    QJsonValue (*answer)(Database&, const Parameters&);
};

// An operation must match its whole text, with the slash or ending shown here, so the order of the
// rows does not matter. A new handler can be reached only once it has a row.
constexpr Route ROUTES[] = {
    {"GET", u"registration_v2.php", registerPlayer},
    {"POST", u"update.php", attachPlayerId},
    {"POST", u"checker.php", checkSocialId},
    {"GET", u"authorization_email/", signInByEmail},
    {"POST", u"set/recover_password/", recoverPassword},
    {"POST", u"get/settings/", getSettings},
    {"POST", u"set/settings/", setSettings},
    {"POST", u"get/scanwords/", getProgress},
    {"POST", u"set/scanwords/", setProgress},
    {"POST", u"add/transactions_count/", addTransactions},
    {"GET", u"add/logs/index.php", addHintLog},
    {"GET", u"get/scanword_record_time/", getRecordTime},
    {"GET", u"set/time/", setTime},
    {"POST", u"set/mark/", setMark},
    {"POST", u"get/mark", getMarks},
    {"POST", u"get/marks_count", getMarkCounts},
    {"POST", u"set/comment/index-v2.php", addComment},
    {"POST", u"get/comment/index-v2.php", getComments},
    {"POST", u"get/comment_count", getCommentCounts},
    {"POST", u"put/comment_karma", putKarma},
    {"POST", u"get/info_scanwords/", getPuzzleInfo},
    {"POST", u"set/user_question/", addUserQuestion},
    {"POST", u"get/version/", getVersion},
    {"POST", u"get/interval_video/", getVideoInterval},
};

void requireMethod(const Request& request, const char* method)
{
    if (request.method != method)
        throw Refusal(Status::WrongMethod, u"use %1"_qs.arg(QLatin1String(method)));
}

} // namespace

QJsonValue answerApi(Database& database, const QString& operation, const Request& request)
{
    // The comparison is exact: "get/mark" finds neither "get/mark/" nor "get/marks_count".
    const Route* route = std::ranges::find(ROUTES, QStringView(operation), &Route::operation);
    if (route == std::end(ROUTES))
        throw Refusal(Status::NotFound, u"no such operation"_qs);
    requireMethod(request, route->method);

    QJsonValue answer;
    // The answer is returned only after the commit has succeeded, so no client hears "ok" for a
    // write that was lost. Handlers must not open a transaction themselves, as SQLite does not
    // nest BEGIN.
    database.transaction([&] { answer = route->answer(database, Parameters(request)); });
    return answer;
}

QJsonValue storeCrashReport(Database& database, const Request& request)
{
    requireMethod(request, "POST");
    // Not a form, whatever its content type says: the report is not escaped.
    const QByteArray prefix = "data=";
    // Taken before the prefix is checked, which does no harm: `mid` beyond the end is empty. A
    // body of data={"a":1} leaves {"a":1}.
    const QByteArray report = request.body.mid(prefix.size());
    if (!request.body.startsWith(prefix) || !json::decode(report).isObject())
        throw malformed("data");
    // A single statement, which SQLite commits by itself, so no transaction is opened here.
    database.run("INSERT INTO crashes (report) VALUES (?)", {QString::fromUtf8(report)});
    return QJsonObject{{u"status"_qs, u"ok"_qs}};
}

} // namespace kormela::server
