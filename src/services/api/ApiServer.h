/// The client of the API server: one operation for each request.
#pragma once

#include "base/Error.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "base/Time.h"
#include "model/catalogue/CatalogRows.h"
#include "platform/Http.h"
#include "services/api/ApiAnswers.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kormela {

class Catalog;
class NativeUi;
struct Deployment;
struct User;

/// The clues that the player found the least and the most interesting.
struct PollAnswers {
    QString worst;
    QString best;
};

/// The status code of an answer is not examined, and nothing is retried. A request is carried out whatever becomes of
/// its owner, which only guards the callback; a callback may be empty.
class ApiServer {
public:
    /// Receives nothing when the network failed, the body is not JSON, or the one field asked for is missing.
    template <class Answer>
    using Callback = std::function<void(const std::optional<Answer>&)>;
    /// Receives the rows of one request, as they were given.
    using UploadCallback = std::function<void(const std::vector<ProgressRow>& rows, bool isAccepted)>;
    using ErrorReporter = std::function<void(const Failure&)>;

    /// `reportError` sends a crash report.
    ApiServer(const Deployment& deployment, Http& http, NativeUi& nativeUi, Catalog& catalog, const User& user,
              ErrorReporter reportError = {});

    /// There is nothing to prepare.
    void init() {}
    bool isSingIn() const;
    static constexpr Seconds getTimeoutRespose() { return 10s; }

    // Open to everyone.

    /// `hash` is the MD5 of the password and the e-mail address. Every pending answer goes to the latest callback.
    void singIn(Owner owner, const QString& hash, Callback<SignInAnswer> callback);
    /// The best solving time of all players.
    Handle getScanwordRecord(Owner owner, int scanwordId, Callback<Seconds> callback);
    void getMarks(Owner owner, Callback<std::vector<MarkRow>> callback);
    /// The latest version of the application.
    void getVersion(Owner owner, Callback<double> callback);
    /// No callback when the body is not JSON.
    void sendRecoverPasswordLink(Owner owner, const QString& email, Callback<QJsonValue> callback);
    Handle getComments(Owner owner, std::optional<int> scanwordId, Callback<std::vector<CommentRecord>> callback);
    void getCommentsCount(Owner owner, Callback<std::vector<CommentCountRow>> callback);
    void getInfoScanword(Owner owner, std::function<void(const InfoScanwordAnswer&)> callback, int startId, int endId);
    void putCommentKarma(Owner owner, std::function<void(bool isError)> callback, qint64 commentId, int karma);
    void getMarksCount(Owner owner, Callback<QJsonValue> callback);
    void getIntervalVideo(Owner owner, Callback<QJsonValue> callback);
    /// Tells the outcome in a toast.
    void setUserQuestion(int scanwordId, const PollAnswers& answers, const QString& text);

    // Without an account these send nothing and never call back.

    void getScanwords(Owner owner, Callback<std::vector<ProgressRow>> callback);
    /// The account's settings; empty when the answer holds none.
    void getSettings(Owner owner, Callback<QJsonObject> callback);

    // So do these, which need the account's token as well.

    /// Answers with the new average mark.
    void sendMark(Owner owner, int scanwordId, int mark, Callback<double> callback);
    void setTimeScanword(const QString& userId, int scanwordId, std::optional<Seconds> solvingTime,
                         std::optional<UnixTime> solvingStart);
    /// Sends as many requests as keep each address short enough for a web server, and calls back for each of them
    /// unless its answer is not JSON.
    void updateScanwords(Owner owner, const std::vector<ProgressRow>& rows, UploadCallback callback);
    void setSettings(const QJsonObject& settings);
    void addCountTrasactions(Owner owner, int count, Http::Callback listener);
    /// Tells the outcome in a toast, and counts an accepted comment in the catalogue.
    void sendComment(int scanwordId, const QString& text);

private:
    /// Keys with their values, which are already encoded.
    using Query = std::vector<std::pair<QString, QString>>;

    static QString join(const Query& query);
    HttpRequest request(const QString& path, const Query& query = {}, HttpMethod method = HttpMethod::Post) const;
    /// The account's token and id, then `rest`.
    Query signedQuery(const Query& rest) const;
    QString userId(const QString& withoutAccount = {}) const;

    template <class Answer, class Reader>
    Handle fetch(Owner owner, const HttpRequest& request, Callback<Answer> callback, Reader read);
    Handle send(Owner owner, const HttpRequest& request, Http::Callback onEnded);
    void sendAndForget(HttpRequest request);
    /// Calls back with false when the network fails, and not at all when the body is not JSON.
    void submit(Owner owner, const HttpRequest& request, std::function<void(bool isAccepted)> onAnswered);
    HttpRequest uploadRequest(const QStringList& escapedRows) const;
    void reportError(const QString& message, const QString& stackTrace = traceback()) const;

    const Deployment& deployment_;
    Http& http_;
    NativeUi& nativeUi_;
    Catalog& catalog_;
    const User& user_;
    ErrorReporter reportError_;
    Callback<SignInAnswer> onSignedIn_;
    Lifetime lifetime_;
};

} // namespace kormela
