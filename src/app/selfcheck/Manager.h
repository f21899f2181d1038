/// Runs the self-checks one after another, each in a fresh process that goes on from the saved position.
#pragma once

#include "app/selfcheck/IndexCreator.h"
#include "app/selfcheck/Log.h"
#include "app/selfcheck/Report.h"
#include "app/selfcheck/RunState.h"
#include "base/Lifetime.h"

#include <QStringList>

#include <functional>

namespace kormela {
class Clock;
class DeveloperTools;
class Device;
class EventLoop;
class Http;
} // namespace kormela

namespace kormela::selfcheck {

class Manager {
public:
    struct Collaborators {
        EventLoop& loop;
        Clock& clock;
        const Device& device;
        FileSystem& files;
        Http& http;
        DeveloperTools& tools;
    };
    struct Options {
        CheckIndex indexTests;
        bool isShowReport = false;
        /// Regular expressions. Only a check whose full name contains one of them is run; without any, all are.
        QStringList filterTests;
        QStringList tags;
    };

    explicit Manager(const Collaborators& collaborators) : with_(collaborators), log_(with_.files) {}

    /// Whether the marker "tests_start.json" is among the resources. It may give `path_reports` and `finish_url`.
    static bool isNeedRunTests(const FileSystem& files);
    bool isFirstTest() const { return RunState::load(with_.files).isAtStart(); }

    /// Starts the run, or resumes it.
    void run(Options options);

    // For the checks.

    /// Ends a check that has `waitEnd`.
    void onNextTest();
    /// Ends with a separator.
    const QString& getPathReports() const { return report_.folder(); }
    /// Only in a run that shows its report.
    void openFileInTextEditor(const QString& path) const;

private:
    /// The check that this process is busy with, and how far it has come.
    struct CurrentTest {
        const ModuleEntry* entry = nullptr;
        const Check* check = nullptr;
        bool isSkipped = false;
        bool hasFailed = false;
        bool hasMovedOn = false;
    };

    void readMarker();
    void nextTest();
    bool selectCheck();
    /// Answers whether the next check needs a new process.
    bool startCheck();
    void runCheck();
    void closeCheck();
    void skipCheck();
    void callAfterTest() const;
    void onError(const Failure& failure);
    void recordError(const Failure& failure);
    void moveOn();
    void relaunch();
    void finish();

    void initModule();
    bool passesFilter(const Check& check) const;
    bool isSkippedByModifiers() const;
    QString checkName() const { return current_.entry->fullNameOf(*current_.check); }
    const Modifiers& modifiers() const { return current_.check->modifiers; }
    /// The steps of a check are events of their own, so that what it starts gets its turn between them.
    void nextStep(std::function<void()> step);

    Collaborators with_;
    Log log_;
    Report report_;
    Options options_;
    QString finishUrl_;
    RunState state_;
    CurrentTest current_;
    const CheckModule* initialisedModule_ = nullptr;
    /// Renewed to drop the steps of a check that has ended before them.
    Lifetime steps_;
    Lifetime lifetime_;
};

} // namespace kormela::selfcheck
