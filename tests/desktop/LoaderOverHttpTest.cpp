/*
 * Runs the loader from start to finish against a local server and checks how each mix of installed
 * catalogue, published version and failing download ends. Files are downloaded over real HTTP
 * through FaultyHttp, while requests to the API land in the fake `http`, where the fixture fails
 * them one by one. Each row of outcomes() sets up server and device, and the files are published
 * before the loader starts. A run ends either on the home screen or with an alert whose button
 * leaves the game.
 */
#include "desktop/BackgroundWork.h"
#include "desktop/DesktopHttp.h"
#include "server/LocalServer.h"
#include "support/TestLoader.h"

namespace kormela {
namespace {

enum class Answer { Ok, NotFound, NoNetwork, Unreadable };

/// The real client, over a line on which chosen files are out of reach or vanish once stored.
struct FaultyHttp final : Http {
    FaultyHttp(Http& client, FileSystem& fileSystem) : real(client), files(fileSystem) {}

    Handle request(Owner owner, const HttpRequest& request, Callback onEnded) override
    {
        return real.request(owner, request, onEnded);
    }
    Handle download(Owner owner, const HttpRequest& request, const File& target, Callback onEnded,
                    ProgressCallback) override
    {
        // A file without an entry gets Answer::Ok, the first enumerator, and passes untouched.
        // NotFound passes too, since the file is then never published and the server itself gives
        // that answer.
        const Answer answer = answers.value(FileSystem::getFileNameFromUrl(request.url));
        const HttpRequest refused{.url = u"http://127.0.0.1:1/"_qs};
        // The target and onEnded are captured by copy, because the answer may come after this call
        // has returned.
        return real.download(owner, answer == Answer::NoNetwork ? refused : request, target,
                             [=, this](const HttpResponse& response) {
                                 // Removed after the client has stored it and before the loader
                                 // hears of it, so a download reported as successful leaves
                                 // nothing to read.
                                 if (answer == Answer::Unreadable)
                                     files.removeFile(target);
                                 onEnded(response);
                             });
    }

    Http& real;
    FileSystem& files;
    QMap<QString, Answer> answers;
};

struct Outcome {
    const char* name;
    bool hasCatalog;
    Answer versionFile;
    int serverVersion;
    Answer catalogFile;

    QStringList alerts;
    /// The requests to the API, in order.
    QStringList asked;
    /// Nothing when the road ends with the exit.
    std::optional<int> unsolvedAtHome;
    // 1 only where a device with a catalogue could also read the version file. Newer then has 5 -
    // 1 = 4 unsolved, and NewerNotFound, left with the pending copy of 3, has 2.
    int solved;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.name;
}

std::vector<Outcome> outcomes()
{
    using enum Answer;
    const QString missing = TestLoader::NO_DATABASE;
    const QString failed = TestLoader::DOWNLOAD_FAILED;
    const QStringList check{u"version"_qs};
    const QStringList sync{u"comment_count"_qs, u"mark"_qs};
    // The device's catalogue has one unsolved puzzle and a pending copy adds another; the server's has five puzzles.
    return {
        {"FirstStart", false, Ok, 2, Ok, {}, sync, 5, 0},
        {"FirstStartOffline", false, Ok, 2, NoNetwork, {missing}, {}, {}, 0},
        {"FirstStartNotFound", false, Ok, 2, NotFound, {failed, missing}, {}, {}, 0},
        {"VersionOffline", true, NoNetwork, 2, Ok, {}, {}, 1, 0},
        {"VersionNotFound", true, NotFound, 2, Ok, {}, {}, 1, 0},
        {"VersionUnreadable", true, Unreadable, 2, Ok, {}, check, 1, 0},
        {"NotNewer", true, Ok, 1, Ok, {}, {sync[0], check[0], sync[1]}, 2, 1},
        {"Newer", true, Ok, 2, Ok, {}, check + sync, 4, 1},
        {"NewerNotFound", true, Ok, 2, NotFound, {failed}, check, 2, 1},
        {"NewerOffline", true, Ok, 2, NoNetwork, {}, check, 2, 1},
    };
}

struct LoaderOverHttp : TestLoader, testing::WithParamInterface<Outcome> {
    LoaderOverHttp()
    {
        files.createFolder(content);
        // The loader member already exists here, so the addresses are in place only for what it
        // does from start() on.
        server.fillAddresses(deployment);
    }

    void serve(const QString& name, Answer answer, const QByteArray& bytes)
    {
        line.answers[name] = answer;
        if (answer != Answer::NotFound)
            files.saveToFile(content / name, bytes);
    }

    /// Fails each request to the API, which the loader has to get past.
    QStringList runToTheEnd()
    {
        loader.start();
        clock.advance(SPLASH_SCREEN_DELAY);
        work.settle();
        QStringList asked;
        // Checked anew each time, since failing one request can make the loader send the next.
        while (!http.waiting().isEmpty()) {
            // Leaves the bare name: get/version/ becomes version.
            asked << http.waiting().first().section(u"get/"_qs, 1).remove(u'/');
            http.fail();
        }
        return asked;
    }

    const File content{u"scanword"_qs, Folder::Caches};
    LocalServer server{{dataFolder.filePath(u"server"_qs), 0, files.folderPath(Folder::Caches)}};
    BackgroundWork work{60s};
    DesktopHttp client{loop, clock, files, work};
    FaultyHttp line{client, files};
    Loader loader = makeLoader(line);
};

TEST_P(LoaderOverHttp, Ends)
{
    const Outcome& outcome = GetParam();
    const File pendingCopy{DATABASE_NAME, Folder::Temporary};
    serve(VERSION_NAME, outcome.versionFile, QByteArray::number(outcome.serverVersion) + '\n');
    serve(DATABASE_NAME, outcome.catalogFile, published(outcome.serverVersion, 5));
    if (outcome.hasCatalog) {
        installCatalog();
        files.saveToFile(pendingCopy, published(1, 3));
    }

    EXPECT_EQ(runToTheEnd(), outcome.asked);
    EXPECT_EQ(alertTexts(), outcome.alerts);
    EXPECT_EQ(config.getSolved(), outcome.solved);
    // The pending copy is used up only when the version file could be read; otherwise it stays
    // where it was.
    EXPECT_EQ(files.fileIsExists(pendingCopy), outcome.hasCatalog && outcome.versionFile != Answer::Ok);
    if (outcome.unsolvedAtHome) {
        EXPECT_EQ(screens, QStringList{u"home"_qs});
        EXPECT_EQ(unsolvedCount(), *outcome.unsolvedAtHome);
    } else {
        EXPECT_TRUE(screens.isEmpty());
        EXPECT_FALSE(files.fileIsExists({DATABASE_NAME}));
        nativeUi.choose(0);
        EXPECT_TRUE(device.isExitRequested);
    }
}

// The printed name becomes part of the test's name, so each row needs a unique one made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, LoaderOverHttp, testing::ValuesIn(outcomes()), testing::PrintToStringParamName());

} // namespace
} // namespace kormela
