/*
 * Builds requests to the API server, sends them and brings the answers to the callers' callbacks.
 * An operation assembles a query, request() makes the address from it, and send() passes it to
 * Http. On top of send(), fetch() reads a typed answer and submit() reduces one to accepted or
 * not, while sendAndForget() goes to Http directly and drops the answer. The account is read from
 * the shared User for each request, so a change there shows in the next one. Apart from the latest
 * sign-in callback, no state is kept between requests.
 */
#include "services/api/ApiServer.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "base/Text.h"
#include "model/catalogue/SQLiteHelper.h"
#include "model/settings/User.h"
#include "platform/NativeUi.h"

#include <QDebug>

#include <algorithm>
#include <functional>

namespace kormela {
namespace {

/// Web servers refuse addresses from about 8 KiB on.
constexpr qsizetype ADDRESS_LIMIT = 8000;
// Counted in Unicode characters, not in the UTF-16 units of a QString.
constexpr qsizetype COMMENT_LIMIT = 256;

// Escaped here because join() puts values into the address unchanged.
QString escapedJson(const QJsonValue& value)
{
    return urlEscape(QString::fromUtf8(json::encode(value)));
}

/// A solved puzzle needs no list of clues.
QString escapedUploadRow(ProgressRow row)
{
    // `row` is a copy, so the rows that updateScanwords() later hands to its callback still have
    // their full list.
    if (row.percent == PERCENT_SOLVED)
        row.words_ids = u"[]"_qs;
    return escapedJson(row.toJson());
}

// The three signs are named because Unicode classes them as symbols, not as punctuation, so
// isPunct() refuses them. Emoji are symbols too and are dropped.
bool isAllowedInComment(char32_t character)
{
    return QChar::isLetter(character) || QChar::isDigit(character) || QChar::isPunct(character) ||
           QChar::isSpace(character) || character == U'+' || character == U'|' || character == U'^';
}

QString cleanComment(const QString& text)
{
    // In UTF-32 one element is one character, so the cut below cannot split a surrogate pair.
    std::u32string characters = text.toStdU32String();
    std::erase_if(characters, std::not_fn(isAllowedInComment));
    // Runs after the filter, so dropped characters do not use up the limit. 256 characters stay as
    // they are; 300 become the first 256 and an ellipsis, 257 in all.
    if (std::ssize(characters) > COMMENT_LIMIT)
        characters.replace(COMMENT_LIMIT, std::u32string::npos, U"…");
    return QString::fromStdU32String(characters);
}

// Gives nothing both for a failed request and for a body that is not JSON. Callers that must tell
// the two apart look at `response.isError` as well. A JSON null is a proper answer.
std::optional<QJsonValue> decodeAnswer(const HttpResponse& response)
{
    const QJsonValue answer = json::decode(response.body);
    return response.isError || answer.isUndefined() ? std::nullopt : std::optional(answer);
}

/// Lets the callers of `ApiServer` pass no callback.
template <class... Arguments>
void notify(const std::function<void(Arguments...)>& callback, const std::remove_cvref_t<Arguments>&... arguments)
{
    // Calling an empty std::function would throw. The argument types are taken from the callback
    // alone, which is what lets callers pass `std::nullopt` or a braced list.
    if (callback)
        callback(arguments...);
}

} // namespace

// Except for the error reporter, the arguments are kept as references and must outlive this
// object.
ApiServer::ApiServer(const Deployment& deployment, Http& http, NativeUi& nativeUi, Catalog& catalog, const User& user,
                     ErrorReporter reportError)
    : deployment_(deployment), http_(http), nativeUi_(nativeUi), catalog_(catalog), user_(user),
      reportError_(std::move(reportError))
{}

bool ApiServer::isSingIn() const
{
    return user_.id.has_value();
}

// `read` runs only on a decoded answer. It may return a plain value or an optional, and an empty
// optional reaches the callback as nothing. The list readers return a vector in any case, so JSON
// that is no list arrives as an empty vector and not as nothing.
template <class Answer, class Reader>
Handle ApiServer::fetch(Owner owner, const HttpRequest& request, Callback<Answer> callback, Reader read)
{
    return send(std::move(owner), request, [callback = std::move(callback), read](const HttpResponse& response) {
        const auto answer = decodeAnswer(response);
        notify(callback, answer ? std::optional<Answer>(read(*answer)) : std::nullopt);
    });
}

void ApiServer::singIn(Owner owner, const QString& hash, Callback<SignInAnswer> callback)
{
    // Replaces the callback of an earlier sign-in. After calls with A and then B, both answers go
    // to B. An empty callback is stored as empty, so notify() can still recognise it.
    onSignedIn_ = callback ? guarded(std::move(owner), std::move(callback)) : Callback<SignInAnswer>();
    const HttpRequest signIn = request(u"authorization_email/"_qs, {{u"hash"_qs, hash}}, HttpMethod::Get);
    // Bound to this object's lifetime rather than to the owner, because the handler uses `this`
    // and must also serve a later caller.
    send(lifetime_, signIn, [this](const HttpResponse& response) {
        // A copy, because the callback may sign in again.
        const auto latest = onSignedIn_;
        // Three outcomes: JSON gives the answer's fields, a network failure gives an answer with
        // only `isError` set, and any other body gives nothing.
        if (const auto answer = decodeAnswer(response))
            notify(latest, SignInAnswer::fromJson(*answer));
        else
            notify(latest, response.isError ? std::optional(SignInAnswer{.isError = true}) : std::nullopt);
    });
}

Handle ApiServer::getScanwordRecord(Owner owner, int scanwordId, Callback<Seconds> callback)
{
    const Query query{{u"scanword_id"_qs, QString::number(scanwordId)}};
    return fetch(std::move(owner), request(u"get/scanword_record_time/"_qs, query, HttpMethod::Get),
                 std::move(callback), [](const QJsonValue& answer) { return json::toInteger(answer[u"time"]); });
}

void ApiServer::getMarks(Owner owner, Callback<std::vector<MarkRow>> callback)
{
    fetch(std::move(owner), request(u"get/mark"_qs), std::move(callback), readMarkRows);
}

void ApiServer::getVersion(Owner owner, Callback<double> callback)
{
    fetch(std::move(owner), request(u"get/version/"_qs), std::move(callback),
          [](const QJsonValue& answer) { return json::toNumber(answer[u"application_version"]); });
}

void ApiServer::sendRecoverPasswordLink(Owner owner, const QString& email, Callback<QJsonValue> callback)
{
    // The address may hold characters with a meaning in a query, such as "+" or "&", and join()
    // does not escape them.
    send(std::move(owner), request(u"set/recover_password/"_qs, {{u"email"_qs, urlEscape(email)}}),
         [callback = std::move(callback)](const HttpResponse& response) {
             // A network failure does reach the callback, with nothing in it.
             if (const auto answer = decodeAnswer(response); answer || response.isError)
                 notify(callback, answer);
         });
}

Handle ApiServer::getComments(Owner owner, std::optional<int> scanwordId, Callback<std::vector<CommentRecord>> callback)
{
    // Both keys are sent even when there is no puzzle or no account; the value is then left blank.
    const Query query{{u"scanword_id"_qs, scanwordId ? QString::number(*scanwordId) : QString()},
                      {u"user_id"_qs, userId()}};
    return fetch(std::move(owner), request(u"get/comment/index-v2.php"_qs, query), std::move(callback),
                 readCommentRecords);
}

void ApiServer::getCommentsCount(Owner owner, Callback<std::vector<CommentCountRow>> callback)
{
    fetch(std::move(owner), request(u"get/comment_count"_qs), std::move(callback), readCommentCountRows);
}

void ApiServer::getInfoScanword(Owner owner, std::function<void(const InfoScanwordAnswer&)> callback, int startId,
                                int endId)
{
    const Query query{{u"start_id"_qs, QString::number(startId)}, {u"end_id"_qs, QString::number(endId)}};
    send(std::move(owner), request(u"get/info_scanwords/"_qs, query),
         [callback = std::move(callback)](const HttpResponse& response) {
             // The callback hears of both outcomes. A body that is not JSON is no error here but
             // an empty object, so `data` can be read as an object without a check for undefined.
             if (response.isError)
                 notify(callback, {.isError = true});
             else
                 notify(callback, {.data = decodeAnswer(response).value_or(QJsonObject())});
         });
}

void ApiServer::putCommentKarma(Owner owner, std::function<void(bool)> callback, qint64 commentId, int karma)
{
    // Sent without a check for an account, so the id and the token may be blank.
    const Query form{{u"comment_id"_qs, QString::number(commentId)},
                     {u"karma"_qs, QString::number(karma)},
                     {u"user_id"_qs, userId()},
                     {u"hash"_qs, user_.hash.value_or(QString())}};
    HttpRequest vote = request(u"put/comment_karma"_qs);
    vote.headers[u"Content-Type"_qs] = u"application/x-www-form-urlencoded"_qs;
    // The fields travel in the body, not in the address. Their form is the same as a query's, so
    // join() serves for both.
    vote.body = join(form).toUtf8();
    // The callback gets true for failure, the opposite of submit(). The body is not read, so a
    // refusal written there goes unnoticed.
    send(std::move(owner), vote,
         [callback = std::move(callback)](const HttpResponse& response) { notify(callback, response.isError); });
}

void ApiServer::getMarksCount(Owner owner, Callback<QJsonValue> callback)
{
    // std::identity passes the decoded JSON on unread.
    fetch(std::move(owner), request(u"get/marks_count"_qs), std::move(callback), std::identity());
}

void ApiServer::getIntervalVideo(Owner owner, Callback<QJsonValue> callback)
{
    fetch(std::move(owner), request(u"get/interval_video/"_qs), std::move(callback), std::identity());
}

void ApiServer::setUserQuestion(int scanwordId, const PollAnswers& answers, const QString& text)
{
    // Without an account the question goes out under the id "0" instead of a blank one.
    const Query query{{u"scanword_id"_qs, QString::number(scanwordId)},
                      {u"user_id"_qs, userId(u"0"_qs)},
                      {u"worst_question"_qs, encodeToBase64(answers.worst)},
                      {u"best_question"_qs, encodeToBase64(answers.best)},
                      {u"user_question"_qs, encodeToBase64(text)}};
    // There is no owner to guard the handler, so this object's own lifetime protects `this`. A
    // body that is not JSON brings no toast.
    submit(lifetime_, request(u"set/user_question/"_qs, query), [this](bool isAccepted) {
        nativeUi_.showToast(isAccepted ? u"Вопрос успешно отправлен"_qs : u"Не удалось отправить вопрос"_qs);
    });
}

void ApiServer::getScanwords(Owner owner, Callback<std::vector<ProgressRow>> callback)
{
    if (isSingIn())
        fetch(std::move(owner), request(u"get/scanwords/"_qs, {{u"user_id"_qs, userId()}}), std::move(callback),
              readProgressRows);
}

void ApiServer::getSettings(Owner owner, Callback<QJsonObject> callback)
{
    // An answer without settings still calls back, with an empty object; nothing is passed only
    // for a failed request or a body that is not JSON.
    if (isSingIn())
        fetch(std::move(owner), request(u"get/settings/"_qs, {{u"user_id"_qs, userId()}}), std::move(callback),
              [](const QJsonValue& answer) { return answer[u"settings"].toObject(); });
}

void ApiServer::sendMark(Owner owner, int scanwordId, int mark, Callback<double> callback)
{
    if (!user_.hasCredentials())
        return;
    const Query query{{u"scanword_id"_qs, QString::number(scanwordId)}, {u"mark"_qs, QString::number(mark)}};
    fetch(std::move(owner), request(u"set/mark/"_qs, signedQuery(query)), std::move(callback),
          [](const QJsonValue& answer) { return json::toNumber(answer[u"averageMark"]); });
}

// The parameter hides the method of the same name. The query is written out because signedQuery()
// would put in the id of the current account, not the one given.
void ApiServer::setTimeScanword(const QString& userId, int scanwordId, std::optional<Seconds> solvingTime,
                                std::optional<UnixTime> solvingStart)
{
    if (!user_.hasCredentials())
        return;
    // Both times are needed, and a missing one is reported instead of sent. If both are missing,
    // only solving_time is named.
    if (!solvingTime || !solvingStart) {
        reportError(solvingTime ? u"solving_start is nil"_qs : u"solving_time is nil"_qs);
        return;
    }
    const Query query{{u"hash"_qs, user_.hash.value_or(QString())},
                      {u"user_id"_qs, userId},
                      {u"scanword_id"_qs, QString::number(scanwordId)},
                      {u"solving_time"_qs, QString::number(solvingTime->count())},
                      {u"solving_start"_qs, QString::number(*solvingStart)}};
    sendAndForget(request(u"set/time/"_qs, query, HttpMethod::Get));
}

void ApiServer::updateScanwords(Owner owner, const std::vector<ProgressRow>& rows, UploadCallback callback)
{
    if (!user_.hasCredentials())
        return;
    // What is left for rows after the address with an empty list, which already counts the token,
    // the id and the escaped brackets.
    const qsizetype room = ADDRESS_LIMIT - uploadRequest({}).url.toUtf8().size();
    const qsizetype commaSize = urlEscape(u","_qs).size();

    // One turn makes one request. With no rows nothing is sent and the callback is not called.
    for (auto next = rows.begin(); next != rows.end();) {
        const auto first = next;
        QStringList escapedRows;
        for (qsizetype used = 0; next != rows.end(); ++next) {
            const QString escaped = escapedUploadRow(*next);
            // A comma is charged for the first row too, so the sum is slightly too high and never
            // too low. With room for 7800 and rows of 3000, commas taking 3 each, the sums are
            // 3003, 6006 and 9009: two rows go, and the third opens the next request.
            used += escaped.size() + commaSize;
            // The first row is taken even if it is too long by itself. Otherwise `next` would not
            // advance and the outer loop would not end.
            if (used > room && next != first)
                break;
            escapedRows << escaped;
        }
        // The batch is copied because the answer comes later, when `rows` may be gone. `owner` is
        // not moved, since the next turn needs it again.
        submit(owner, uploadRequest(escapedRows), [callback, batch = std::vector(first, next)](bool isAccepted) {
            qInfo() << (isAccepted ? "Scanwords update completed" : "Scanwords update failed");
            notify(callback, batch, isAccepted);
        });
    }
}

void ApiServer::setSettings(const QJsonObject& settings)
{
    if (user_.hasCredentials())
        sendAndForget(request(u"set/settings/"_qs, signedQuery({{u"settings"_qs, escapedJson(settings)}})));
}

void ApiServer::addCountTrasactions(Owner owner, int count, Http::Callback listener)
{
    if (!user_.hasCredentials())
        return;
    const Query query{{u"transactions_count"_qs, QString::number(count)}};
    // The listener gets the raw response, failures included, and has to judge it alone.
    send(std::move(owner), request(u"add/transactions_count/"_qs, signedQuery(query)),
         [listener = std::move(listener)](const HttpResponse& response) { notify(listener, response); });
}

void ApiServer::sendComment(int scanwordId, const QString& text)
{
    // Cleaned before the test, so a text of nothing but emoji counts as empty and is dropped
    // without a toast.
    const QString comment = cleanComment(text);
    if (!user_.hasCredentials() || comment.isEmpty())
        return;
    const Query query{{u"scanword_id"_qs, QString::number(scanwordId)}, {u"comment"_qs, encodeToBase64(comment)}};
    submit(lifetime_, request(u"set/comment/index-v2.php"_qs, signedQuery(query)), [this, scanwordId](bool isAccepted) {
        nativeUi_.showToast(isAccepted ? u"Комментарий успешно отправлен"_qs : u"Не удалось отправить комментарий"_qs);
        // Only an accepted comment is counted. COALESCE is needed because NULL + 1 is NULL in SQL,
        // so a puzzle without a count would never get one.
        if (isAccepted)
            SQLiteHelper::execQuery(
                catalog_, u"UPDATE scanword SET comments_count = COALESCE(comments_count, 0) + 1 WHERE id = ?"_qs,
                {scanwordId});
    });
}

// Escapes nothing, so values must be ready for an address. The pairs a, 1 and b, 2 give "a=1&b=2",
// in the given order.
QString ApiServer::join(const Query& query)
{
    QStringList pairs;
    for (const auto& [key, value] : query)
        pairs << key + u'=' + value;
    return pairs.join(u'&');
}

// The query goes into the address even for a POST, which is why updateScanwords() has to watch its
// length.
HttpRequest ApiServer::request(const QString& path, const Query& query, HttpMethod method) const
{
    const QString address = deployment_.API_PATH + path;
    return {.url = query.empty() ? address : address + u'?' + join(query),
            .method = method,
            .timeout = getTimeoutRespose()};
}

// Does not check for an account. Operations that require one test hasCredentials() first.
ApiServer::Query ApiServer::signedQuery(const Query& rest) const
{
    Query query{{u"hash"_qs, user_.hash.value_or(QString())}, {u"user_id"_qs, userId()}};
    query.insert(query.end(), rest.begin(), rest.end());
    return query;
}

QString ApiServer::userId(const QString& withoutAccount) const
{
    return user_.id.value_or(withoutAccount);
}

// The rows come already escaped, so only the brackets and commas are escaped here; escaping the
// whole list would encode the rows twice.
HttpRequest ApiServer::uploadRequest(const QStringList& escapedRows) const
{
    const QString list = urlEscape(u"["_qs) + escapedRows.join(urlEscape(u","_qs)) + urlEscape(u"]"_qs);
    return request(u"set/scanwords/"_qs, signedQuery({{u"scanwords"_qs, list}}));
}

Handle ApiServer::send(Owner owner, const HttpRequest& request, Http::Callback onEnded)
{
    // The two lifetimes differ on purpose: the request depends on this object, the callback on its
    // owner.
    return http_.request(lifetime_, request, guarded(std::move(owner), std::move(onEnded)));
}

void ApiServer::sendAndForget(HttpRequest request)
{
    // Puts back the default of HttpRequest in place of the timeout that request() has set. The
    // parameter is a copy, so the caller's request is unchanged.
    request.timeout = HttpRequest().timeout;
    http_.request(lifetime_, request, {});
}

// `onAnswered` is called without a check and must not be empty.
void ApiServer::submit(Owner owner, const HttpRequest& request, std::function<void(bool)> onAnswered)
{
    send(std::move(owner), request, [onAnswered = std::move(onAnswered)](const HttpResponse& response) {
        // Only a "message" of exactly "ok" counts as accepted; JSON without that field gives
        // false. Testing `answer` first keeps a failed request from reading an empty optional.
        if (const auto answer = decodeAnswer(response); answer || response.isError)
            onAnswered(answer && (*answer)[u"message"] == u"ok"_qs);
    });
}

void ApiServer::reportError(const QString& message, const QString& stackTrace) const
{
    // Goes through notify() because the reporter is optional.
    notify(reportError_, {message, stackTrace});
}

} // namespace kormela
