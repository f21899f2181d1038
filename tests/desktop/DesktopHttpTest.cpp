/*
 * Runs the HTTP client against a socket server inside the test, which records what it hears and
 * answers with prepared bytes. A test queues answers, starts a request and lets work.settle() run
 * until the work has ended; the callback from keep() stores the outcome in response. Where a
 * transfer has to stop midway, no answer is queued and the test writes through peer itself.
 * Time-outs follow the manual clock, while the network traffic is real, so runUntil() must see the
 * data arrive before the clock moves on.
 */
#include "desktop/DesktopHttp.h"

#include "desktop/BackgroundWork.h"
#include "desktop/TcpProbe.h"
#include "support/FullDisk.h"
#include "support/HttpAnswer.h"
#include "support/TestPlatform.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const File TARGET{u"covers/1.png"_qs, Folder::Caches};

/// The server is a bare socket on the test's own loop, so that it can misbehave in any way.
struct DesktopHttpTest : testing::Test, TestPlatform {
    DesktopHttpTest()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            // The socket is captured by value because peer moves on to the newest connection,
            // while an older one may still have something to read.
            QObject::connect(peer, &QTcpSocket::readyRead, [this, socket = peer] {
                heard += socket->readAll().toStdString();
                if (!answers.isEmpty())
                    lastAnswer = answers.takeFirst();
                // With no answer at hand the connection stays open, which is what downloadHalf()
                // relies on.
                if (!lastAnswer.isEmpty()) {
                    socket->write(lastAnswer);
                    socket->disconnectFromHost();
                }
            });
        });
    }

    QString address() const { return u"127.0.0.1:%1"_qs.arg(server.serverPort()); }
    QString url(const QString& path = u"/"_qs) const { return u"http://"_qs + address() + path; }
    Http::Callback keep()
    {
        // Forgets the previous outcome, so that a callback that never comes cannot be mistaken for
        // an earlier one.
        response.reset();
        return [this](const HttpResponse& ended) { response = ended; };
    }

    Handle startDownload(const File& target = TARGET)
    {
        return client->download(owner, {.url = url()}, target, keep(),
                                [this](const DownloadProgress& report) { progress.push_back(report); });
    }
    HttpResponse awaitResponse()
    {
        work.settle();
        // The repeat is only for the request just finished; left in place, it would answer the
        // next one that is meant to wait.
        lastAnswer.clear();
        return response.value();
    }
    HttpResponse download(const QByteArray& answer, const File& target = TARGET)
    {
        answers << answer;
        startDownload(target);
        return awaitResponse();
    }
    HttpResponse fetch(const HttpRequest& request)
    {
        client->request(owner, request, keep());
        EXPECT_FALSE(response) << "called back from inside the call";
        return awaitResponse();
    }

    void runUntil(const std::function<bool()>& condition)
    {
        // Sleeps between events and has no time limit, so the condition must be one that pending
        // traffic will bring about.
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    /// Leaves a download waiting for the second half of "abcd".
    Handle downloadHalf()
    {
        heard.clear();
        lastAnswer.clear();
        progress.clear();
        Handle handle = startDownload();
        runUntil([&] { return !heard.empty(); });
        peer->write(httpAnswer("200 OK", "ab", 2));
        // The first report comes at the start with nothing transferred, the second once "ab" has
        // arrived.
        runUntil([&] { return progress.size() == 2; });
        return handle;
    }
    QStringList stored() const { return files.listFiles({u"covers"_qs, Folder::Caches}); }

    QList<QByteArray> answers;
    /// Given again when Qt repeats a request, as it may when a connection closes at once.
    QByteArray lastAnswer;
    std::string heard;
    QTcpSocket* peer = nullptr;
    QTcpServer server;
    std::optional<HttpResponse> response;
    std::vector<DownloadProgress> progress;
    BackgroundWork work{60s};
    // Declared after work, which it refers to, and so destroyed before it. Being optional lets a
    // test destroy it while a download is running.
    std::optional<DesktopHttp> client{std::in_place, loop, clock, files, work};
};

TEST_F(DesktopHttpTest, SendsTheRequestAsItStands)
{
    client->request(owner, {url(u"/set/?a=Pj4+/w==&b=%7b%22"_qs), HttpMethod::Post, {{u"Token"_qs, u"t"_qs}}, "x=1"},
                    {});
    runUntil([&] { return heard.ends_with("x=1"); });
    // The base64 characters must reach the server unescaped; only the hex digits of the escapes
    // turn to capitals.
    EXPECT_THAT(heard, StartsWith("POST /set/?a=Pj4+/w==&b=%7B%22 HTTP/1.1\r\n"));
    EXPECT_THAT(heard, HasSubstr("\r\nToken: t\r\n"));
}

TEST_F(DesktopHttpTest, AnAnswerOfAnyStatusIsNoError)
{
    for (const int status : {200, 400, 401, 404, 500}) {
        answers << httpAnswer(QByteArray::number(status) + " Text", "body");
        const HttpResponse answer = fetch({.url = url()});
        EXPECT_FALSE(answer.isError) << status;
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, "body") << status;
        EXPECT_EQ(answer.header(u"X-Mark"_qs), u"yes"_qs);
    }
    // An answer to HEAD announces a length but brings no body, and that must not be taken for a
    // download cut short.
    answers << httpAnswer("200 OK", "", 10);
    EXPECT_TRUE(fetch({.url = url(), .method = HttpMethod::Head}).isOk());
}

TEST_F(DesktopHttpTest, ClosedPortsAndOtherSchemesAreErrors)
{
    // The file exists, so the file address can fail only because of its scheme.
    files.saveToFile({u"secret"_qs}, "secret");
    // Taken before closing, while the server still knows its port.
    const QString closed = url();
    server.close();
    for (const QString& address : {closed, u"file://"_qs + *files.pathForFile({u"secret"_qs}), u"nonsense"_qs})
        EXPECT_TRUE(fetch({.url = address}).isError) << address;
}

TEST_F(DesktopHttpTest, OnlyAWholeSuccessfulDownloadReplacesTheFile)
{
    const QByteArray picture(300'000, 'p');
    // Queued ahead of the answer that download() adds, so the client has to follow the redirect to
    // get the picture.
    answers << httpAnswer("302 Found\r\nLocation: /moved", "elsewhere");
    EXPECT_TRUE(download(httpAnswer("200 OK", picture)).isOk());
    EXPECT_EQ(progress.front().bytesTransferred, 0);
    EXPECT_EQ(progress.back().bytesTransferred, picture.size());
    EXPECT_EQ(progress.back().bytesEstimated, picture.size());

    EXPECT_EQ(download(httpAnswer("404 Not Found", "error page")).status, 404);
    EXPECT_TRUE(download(httpAnswer("200 OK", "cut", 100)).isError);
    EXPECT_TRUE(download(httpAnswer("200 OK", "x"), {u"../x"_qs}).isError);
    // The full disk lasts until the end of this statement, so the download must finish within it,
    // and the result is kept to be checked once the disk is normal again.
    const bool isErrorOnFullDisk = (FullDisk(3), download(httpAnswer("200 OK", "too long")).isError);
    EXPECT_TRUE(isErrorOnFullDisk);
    // After four failures the first picture is still there whole, and no partial file lies beside
    // it.
    EXPECT_TRUE(files.readFile(TARGET) == picture);
    EXPECT_THAT(stored(), ElementsAre("1.png"));

    EXPECT_TRUE(download("HTTP/1.0 200 OK\r\n\r\nno length").isOk());
    // Without a length there is nothing to estimate, and the closing of the connection ends the
    // body.
    EXPECT_EQ(progress.back().bytesEstimated, std::nullopt);
    EXPECT_TRUE(download(httpAnswer("200 OK", "")).isOk());
    EXPECT_EQ(files.readFile(TARGET), "");
}

TEST_F(DesktopHttpTest, TimesOutAfterSilenceOnTheGamesClock)
{
    downloadHalf();
    clock.advance(29s);
    peer->write("c");
    runUntil([&] { return progress.size() == 3; });
    // The silence is measured from the last byte: 58 seconds have passed in all, but only 29 since
    // "c". One more second makes 30 and ends the download.
    clock.advance(29s);
    EXPECT_FALSE(response);
    clock.advance(1s);
    EXPECT_TRUE(response.value().isError);
    EXPECT_THAT(stored(), ElementsAre());
}

TEST_F(DesktopHttpTest, NothingIsHeardAfterCancellingOrOnceOwnerOrClientAreGone)
{
    downloadHalf().cancel();
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    EXPECT_THAT(stored(), ElementsAre());

    answers << httpAnswer("200 OK", "abcd");
    // The callback refers to the very handle being initialised, which works because progress is
    // reported later, from the loop.
    const Handle handle =
        client->download(owner, {.url = url()}, TARGET, keep(), [&](const auto&) { handle.cancel(); });
    work.settle();
    EXPECT_THAT(stored(), ElementsAre());
    EXPECT_FALSE(response);

    downloadHalf();
    owner.renew();
    peer->write("cd");
    work.settle();
    // Without its owner the download still finishes and stores the file; only the callback is
    // dropped.
    EXPECT_EQ(files.readFile(TARGET), "abcd");
    EXPECT_FALSE(response);

    downloadHalf();
    client.reset();
    clock.advance(1h);
    work.settle();
    EXPECT_FALSE(response);
    // The file left is the one finished before; the half download went with the client, and an
    // hour on the clock wakes no time-out.
    EXPECT_THAT(stored(), ElementsAre("1.png"));
}

TEST_F(DesktopHttpTest, SettlingFollowsChainsAndSurvivesAFailingCallback)
{
    answers << httpAnswer("200 OK", "first") << httpAnswer("200 OK", "second");
    client->request(owner, {.url = url()}, [&](const HttpResponse&) {
        client->request(owner, {.url = url()}, keep());
        throw Error(u"broken"_qs);
    });
    // One call has to wait for the second request too, although the callback that started it
    // throws right afterwards.
    work.settle();
    EXPECT_EQ(response.value().body, "second");
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
}

TEST(BackgroundWork, WaitsForEachPieceOfWorkOnlyOnce)
{
    BackgroundWork work(50ms);
    QElapsedTimer timer;
    timer.start();
    const BackgroundWork::Ticket endless = work.begin();
    work.settle();
    EXPECT_GE(timer.restart(), 50);
    for (int step = 0; step < 1000; ++step)
        work.settle();
    // The ticket is never finished, so the first call waits its full 50 ms. If each later call
    // waited as long, the thousand would take 50 seconds, twice this bound.
    EXPECT_LT(timer.elapsed(), 25'000);
}

TEST_F(DesktopHttpTest, ProbeTellsAnOpenPortFromAnythingElse)
{
    TcpProbe probe(address());
    EXPECT_TRUE(probe.isAvailable());
    // The same probe is asked again, so it may not hold on to its first result.
    server.close();
    EXPECT_FALSE(probe.isAvailable());
    EXPECT_FALSE(TcpProbe(u"no port"_qs).isAvailable());
}

} // namespace
} // namespace kormela
