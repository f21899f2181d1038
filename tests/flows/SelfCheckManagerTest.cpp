/*
 * Runs the self-check manager against modules whose checks and hooks write their names to a trace,
 * then compares that trace, the written documents and the calls to the tools. The manager asks for
 * a relaunch between checks; the fixture answers by building a new Manager over the same files and
 * clock, so the state of a run has to survive in the files. Modules are added before
 * runToTheEnd(), which plays these processes one after another on a clock moved by hand.
 */
#include "app/selfcheck/Manager.h"
#include "base/Json.h"
#include "platform/DeveloperTools.h"
#include "support/CapturedLog.h"
#include "support/TestPlatform.h"

#include <QFile>

#include <gmock/gmock.h>

namespace kormela::selfcheck {
namespace {

using testing::HasSubstr;

struct FakeTools final : DeveloperTools {
    QString loadConfiguration() override { return u"/machine.json"_qs; }
    // Only raises a flag, which runToTheEnd() takes down again before it starts the next process.
    void relaunch() override { wantsRelaunch = true; }
    void openInTextEditor(const QString& path) override { shown << u"editor "_qs + path; }
    void composeMail(const QString& path) override { shown << u"mail "_qs + path; }

    bool wantsRelaunch = false;
    QStringList shown;
};

/// Notes every call in `trace`, and raises in those whose note is among `failing`.
struct Probe final : CheckModule {
    Probe(QString& notes, const QStringList& failingNotes) : trace(notes), failing(failingNotes) {}

    std::vector<Check> checks() override
    {
        if (declared.empty())
            throw Error(u"unreadable"_qs);
        return declared;
    }
    void init(Manager& manager) override { runner = &manager; }
    void beforeClass() override { note(u"class"_qs); }
    void afterClass() override { note(u"/class"_qs); }
    void beforeTest(const CheckInfo& info) override { note(u"before"_qs + describe(info.beforParams)); }
    void afterTest(const CheckInfo& info) override { note(u"after"_qs + describe(info.afterParams)); }

    static QString describe(const QJsonArray& params)
    {
        return params.isEmpty() ? QString() : QString::fromUtf8(json::encode(params));
    }
    void note(const QString& text)
    {
        // The note is written before the throw, so the trace also shows the call that failed.
        trace += text + u' ';
        if (failing.contains(text))
            throw Error(text + u" went wrong"_qs);
    }
    // `then` runs after the name is noted. Checks with waitEnd use it to call onNextTest(); one
    // that leaves it empty never ends by itself.
    void declare(const QString& name, Modifiers modifiers = {}, std::function<void()> then = {})
    {
        const auto check = [this, name, then = std::move(then)] {
            note(name);
            if (then)
                then();
        };
        declared.push_back({name, check, std::move(modifiers)});
    }

    // Both references lead to the fixture's members, so a change of `failing` takes effect even
    // after the modules are added.
    QString& trace;
    const QStringList& failing;
    std::vector<Check> declared;
    // Each process has its own Manager, so this is good only until that process ends.
    Manager* runner = nullptr;
};

// A base of its own, listed before TestPlatform: bases are built in that order, so the folder
// exists when its path is handed to TestPlatform.
struct OwnResources {
    QTemporaryDir resources;
};

struct SelfCheckManager : testing::Test, OwnResources, TestPlatform {
    SelfCheckManager() : TestPlatform(resources.path()) { device.details.platform = PlatformKind::Simulator; }

    Probe& addModule(const QString& path)
    {
        const auto probe = std::make_shared<Probe>(trace, failing);
        modules.push_back({path, probe});
        return *probe;
    }
    /// A relaunch is a "|" in the trace.
    void runToTheEnd(Manager::Options options = {})
    {
        options.indexTests = IndexCreator::create({u"Tests/"_qs, u"Libs/Tests/"_qs}, modules);
        for (int processes = 0; processes < 20; ++processes) {
            Manager manager({loop, clock, device, files, http, tools});
            loop.dispatch([&] { manager.run(options); });
            // Eleven seconds outlast the 10000 ms that a check may take, so an endless check is
            // given up by the manager within this loop. A relaunch leaves the loop at once;
            // without one the run is over. The limit of twenty processes keeps endless relaunches
            // from hanging the test.
            for (Milliseconds waited{}; waited < 11s && !tools.wantsRelaunch; waited += 10ms)
                clock.advance(10ms);
            if (!std::exchange(tools.wantsRelaunch, false))
                break;
            trace += u"| "_qs;
        }
        errors.clear();
    }
    std::string document(const QString& name) const { return files.readFile({name}).toStdString(); }
    std::string report() const { return document(u"test_report.txt"_qs); }

    FakeTools tools;
    std::vector<RegisteredModule> modules;
    QString trace;
    QStringList failing;
    CapturedLog console;
};

// Eight checks count: six of TestA and two of TestB. Left out are `helper`, whose name does not
// begin with "test", the module Helper, the one outside the two folders and the unreadable one.
// TestA goes first although it was added last, as its folder is listed first.
TEST_F(SelfCheckManager, FindsItsModulesAndHonoursEveryModifierAndTag)
{
    Probe& last = addModule(u"Libs/Tests/Deep/TestB"_qs);
    last.declare(u"testWaits"_qs, {.waitEnd = true},
                 [&] { clock.after(owner, 9s, [&] { last.runner->onNextTest(); }); });
    last.declare(u"testEndsAtOnce"_qs, {.afterOff = true, .waitEnd = true}, [&] { last.runner->onNextTest(); });
    addModule(u"Tests/Helper"_qs).declare(u"testNotInACheckModule"_qs);
    addModule(u"Other/TestC"_qs).declare(u"testNotInTheFolders"_qs);
    addModule(u"Tests/TestUnreadable"_qs);
    Probe& first = addModule(u"Tests/TestA"_qs);
    first.declare(u"helper"_qs);
    first.declare(u"testParams"_qs, {.beforParams = {1, 2}, .afterParams = {3}});
    first.declare(u"testBare"_qs, {.beforeOff = true, .afterOff = true});
    // A tag that is not in the run has no say, so the skip stands.
    first.declare(u"testSkip"_qs, {.skip = true, .runTags = {{u"absent"_qs, true}}});
    first.declare(u"testTagOff"_qs, {.waitEnd = true, .runTags = {{u"quick"_qs, false}}});
    // The tag quick is in the run and outweighs the skip; absent is not, so its false does not
    // count.
    first.declare(u"testTagOn"_qs, {.skip = true, .runTags = {{u"quick"_qs, true}, {u"absent"_qs, false}}});
    first.declare(u"testDevice"_qs, {.onlyDevice = true, .waitEnd = true});
    const UnixTime start = clock.unixTime();

    runToTheEnd({.isShowReport = true, .tags = {u"quick"_qs}});

    // A skipped check calls beforeClass() too but is followed by the next one without a relaunch,
    // hence "class" three times in the process of testTagOn. testDevice is skipped on the
    // simulator, and as the last check of its module it still brings "/class".
    EXPECT_EQ(trace, u"class before[1,2] testParams after[3] | class testBare | "
                     "class class class before testTagOn after | class /class | "
                     "class before testWaits after | class before testEndsAtOnce /class | "_qs);
    EXPECT_EQ(document(u"test_logs.txt"_qs), "Start        TestsTestA.testParams\n"
                                             "Start        TestsTestA.testBare\n"
                                             "Skip         TestsTestA.testSkip\n"
                                             "Skip         TestsTestA.testTagOff\n"
                                             "Start        TestsTestA.testTagOn\n"
                                             "Only device TestsTestA.testDevice\n"
                                             "Start        LibsTestsDeepTestB.testWaits\n"
                                             "Start        LibsTestsDeepTestB.testEndsAtOnce\n");
    EXPECT_EQ(report(), "\nErrors:     0\nSuccess:    5\nTotal run:  5\nTotal:      8\nSkipped:    3\n"
                        "Time:       00:00:09\n\n");
    // The start time is that of the first process, carried through all the relaunches.
    EXPECT_EQ(document(u"test_variables.json"_qs),
              R"({"cntErrorTests":0,"cntSkippedTests":3,"cntTotalTests":8,"indexCurFile":4,"indexCurTest":1,)"
              R"("reset":true,"startTime":)" +
                  std::to_string(start) + '}');
    EXPECT_EQ(tools.shown, QStringList{u"editor "_qs + files.folderPath(Folder::Documents) + u"/test_report.txt"_qs});
    EXPECT_THAT(
        console.lines(),
        testing::IsSupersetOf({u"ERROR: TEST. Create index test. unreadable"_qs, u"CONFIG PATH: /machine.json"_qs,
                               u"WARNING: Skip         TestsTestA.testSkip"_qs, u"INFO:    FINISH!!!"_qs}));
}

TEST_F(SelfCheckManager, ReportsFailingAndEndlessChecksAndGoesOn)
{
    Probe& probe = addModule(u"Tests/TestA"_qs);
    probe.declare(u"testFails"_qs);
    probe.declare(u"testNeverEnds"_qs, {.waitEnd = true});
    // Both tags are in the run, one for the check and one against it. That counts as an error, and
    // the check is not started.
    probe.declare(u"testTags"_qs, {.runTags = {{u"a"_qs, true}, {u"b"_qs, false}}});
    probe.declare(u"testPasses"_qs);
    failing = {u"testFails"_qs};

    runToTheEnd({.tags = {u"a"_qs, u"b"_qs}});

    // afterTest() is left out after a failure and after a timeout, and the next check follows in a
    // new process.
    EXPECT_EQ(trace, u"class before testFails | class before testNeverEnds | class | "
                     "class before testPasses after /class | "_qs);
    EXPECT_THAT(report(),
                testing::StartsWith("\nErrors:     3\nSuccess:    1\nTotal run:  4\nTotal:      4\nSkipped:    0\n"
                                    "Time:       00:00:10\n\nfilterTests = {\"TestsTestA.testFails\","
                                    "\"TestsTestA.testNeverEnds\",\"TestsTestA.testTags\",}\n\n"
                                    "\n" +
                                    std::string(29, '#') + "\n\n*TestsTestA.testFails\ntestFails went wrong\n"));
    EXPECT_THAT(report(), HasSubstr("TestsTestA.testNeverEnds wait time is more 10000"));
    EXPECT_THAT(report(), HasSubstr("*TestsTestA.testTags\nconflict tags\n"));
    EXPECT_THAT(document(u"test_logs.txt"_qs), HasSubstr("testFails\nError!!!     TestsTestA.testFails\nStart"));
    EXPECT_TRUE(tools.shown.isEmpty());

    // This destroys the probes, so `probe` must not be used from here on.
    modules.clear();
    runToTheEnd();
    EXPECT_EQ(report(), "\nErrors:     0\nSuccess:    0\nTotal run:  0\nTotal:      0\nSkipped:    0\n"
                        "Time:       00:00:00\n\n")
        << "a new run, here without checks, starts from nothing";
    EXPECT_EQ(document(u"test_logs.txt"_qs), "");
}

TEST_F(SelfCheckManager, FailingHooksCostOneErrorForEachCheck)
{
    addModule(u"Tests/TestA"_qs).declare(u"testA"_qs);
    addModule(u"Tests/TestB"_qs).declare(u"testB"_qs, {.skip = true});
    // In the first round a failing afterClass() turns the success of testA and the skip of testB
    // into errors. In the second beforeClass() fails as well, and each check still costs one
    // error, not two.
    for (const QStringList& hooks : {QStringList{u"/class"_qs}, {u"class"_qs, u"/class"_qs}}) {
        failing = hooks;
        runToTheEnd();
        EXPECT_THAT(report(), HasSubstr("Errors:     2\nSuccess:    0\nTotal run:  2\nTotal:      2\n"));
    }
}

TEST_F(SelfCheckManager, OnADeviceAFilteredRunMailsItsReportAndCallsTheMarkersAddress)
{
    EXPECT_FALSE(Manager::isNeedRunTests(files));
    const QString reports = dataFolder.filePath(u"new folder/"_qs);
    writeReportFile(resources.filePath(u"tests_start.json"_qs),
                    uR"({"path_reports": "%1", "finish_url": "http://ci.invalid/done"})"_qs.arg(reports));
    EXPECT_TRUE(Manager::isNeedRunTests(files));
    device.details.platform = PlatformKind::Android;
    addModule(u"Tests/TestA"_qs).declare(u"testOther"_qs);
    Probe& probe = addModule(u"Tests/TestB"_qs);
    probe.declare(u"testDevice"_qs, {.onlyDevice = true});
    probe.declare(u"testOther"_qs);

    // The filter matches a part of the full name: B.testDev is found in TestsTestB.testDevice.
    // Both checks named testOther count as skipped.
    runToTheEnd({.isShowReport = true, .filterTests = {u"B.testDev"_qs}});

    // Checks dropped by the filter do not call beforeClass(), unlike those skipped by a modifier.
    // afterClass() comes in a second process, which asks for no relaunch.
    EXPECT_EQ(trace, u"class before testDevice after | /class "_qs);
    QFile file(reports + u"test_report.txt"_qs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_THAT(file.readAll().toStdString(),
                HasSubstr("Success:    1\nTotal run:  1\nTotal:      3\nSkipped:    2\n"));
    EXPECT_EQ(tools.shown, QStringList{u"mail "_qs + file.fileName()});
    EXPECT_EQ(http.sent.at(0).url, u"http://ci.invalid/done"_qs);
    EXPECT_EQ(http.sent.at(0).method, HttpMethod::Post);
}

} // namespace
} // namespace kormela::selfcheck
