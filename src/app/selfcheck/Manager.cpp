#include "app/selfcheck/Manager.h"

#include "base/Json.h"
#include "base/Utils.h"
#include "platform/Clock.h"
#include "platform/DeveloperTools.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>

namespace kormela::selfcheck {
namespace {

const File MARKER = resource(u"tests_start.json"_qs);
constexpr Milliseconds STEP_DELAY = 1ms;
constexpr Milliseconds LONGEST_WAIT = 10s;

} // namespace

bool Manager::isNeedRunTests(const FileSystem& files)
{
    return files.fileIsExists(MARKER);
}

void Manager::run(Options options)
{
    options_ = std::move(options);
    with_.loop.unhandledError.connect(lifetime_, [this](const Failure& failure) { onError(failure); });
    qInfo().noquote() << u"CONFIG PATH: "_qs + with_.tools.loadConfiguration();
    readMarker();
    state_ = RunState::load(with_.files);
    if (state_.isAtStart()) {
        report_.remove();
        log_.removeFileLogs();
        state_.startTime = with_.clock.unixTime();
    }
    nextTest();
}

void Manager::onNextTest()
{
    if (!current_.check || current_.hasMovedOn)
        return;
    steps_.renew();
    nextStep([this] {
        callAfterTest();
        moveOn();
        relaunch();
    });
}

void Manager::openFileInTextEditor(const QString& path) const
{
    if (options_.isShowReport)
        with_.tools.openInTextEditor(path);
}

void Manager::readMarker()
{
    const QJsonObject marker = json::decode(with_.files.readFile(MARKER)).toObject();
    const QString folder = marker[u"path_reports"].toString();
    report_ = Report(folder.isEmpty() ? with_.files.folderPath(Folder::Documents) : folder);
    finishUrl_ = marker[u"finish_url"].toString();
}

void Manager::nextTest()
{
    while (selectCheck()) {
        if (startCheck())
            return;
        state_.save(with_.files);
    }
    finish();
}

bool Manager::selectCheck()
{
    current_ = {};
    // This passes over modules without checks, and over a position that was saved by a build with more of them.
    for (; state_.indexCurFile <= std::ssize(options_.indexTests); ++state_.indexCurFile, state_.indexCurTest = 1) {
        const ModuleEntry& entry = options_.indexTests[state_.indexCurFile - 1];
        if (state_.indexCurTest <= std::ssize(entry.funcs)) {
            current_ = {.entry = &entry, .check = &entry.funcs[state_.indexCurTest - 1]};
            return true;
        }
    }
    return false;
}

bool Manager::startCheck()
{
    ++state_.cntTotalTests;
    if (!passesFilter(*current_.check)) {
        skipCheck();
        return false;
    }
    initModule();
    current_.entry->module->beforeClass();

    const bool isSkipped = isSkippedByModifiers();
    if (!isSkipped && (!modifiers().onlyDevice || with_.device.info().isDevice())) {
        runCheck();
        return true;
    }
    if (modifiers().onlyDevice)
        log_.onlyDevice(checkName());
    else
        log_.skip(checkName());
    skipCheck();
    if (!isSkipped)
        relaunch();
    return !isSkipped;
}

void Manager::runCheck()
{
    if (!modifiers().beforeOff)
        current_.entry->module->beforeTest(
            {.fullTestName = checkName(), .name = current_.check->name, .beforParams = modifiers().beforParams});
    nextStep([this] {
        const Owner unended = steps_;
        log_.test(checkName());
        current_.check->func();
        if (!unended.isAlive())
            return;
        nextStep([this] {
            if (!modifiers().waitEnd)
                callAfterTest();
            nextStep([this] { closeCheck(); });
        });
    });
}

void Manager::closeCheck()
{
    if (modifiers().waitEnd) {
        const Utils utils([&clock = with_.clock] { return clock.uptime(); });
        const QString message = u"%1 wait time is more %2"_qs.arg(checkName()).arg(LONGEST_WAIT.count());
        utils.assertEndTime(steps_, with_.clock, message, LONGEST_WAIT);
        return;
    }
    moveOn();
    relaunch();
}

void Manager::skipCheck()
{
    current_.isSkipped = true;
    ++state_.cntSkippedTests;
    moveOn();
}

void Manager::callAfterTest() const
{
    if (!modifiers().afterOff)
        current_.entry->module->afterTest(
            {.fullTestName = checkName(), .name = current_.check->name, .afterParams = modifiers().afterParams});
}

void Manager::onError(const Failure& failure)
{
    if (!current_.check)
        return;
    steps_.renew();
    recordError(failure);
    try {
        moveOn();
    } catch (const std::exception& exception) {
        // The loop does not report an error in the handler of another, and the run would stand still.
        recordError(Failure::of(exception));
    }
    relaunch();
}

void Manager::recordError(const Failure& failure)
{
    log_.errorTest(checkName());
    report_.addError(checkName(), failure);
    // A check is counted once, and as one thing, however many of its hooks fail.
    if (!std::exchange(current_.hasFailed, true))
        ++state_.cntErrorTests;
    if (std::exchange(current_.isSkipped, false))
        --state_.cntSkippedTests;
}

void Manager::moveOn()
{
    if (std::exchange(current_.hasMovedOn, true))
        return;
    const ModuleEntry& entry = *current_.entry;
    if (++state_.indexCurTest <= std::ssize(entry.funcs))
        return;
    state_.indexCurTest = 1;
    ++state_.indexCurFile;
    if (std::ranges::none_of(entry.funcs, [this](const Check& check) { return passesFilter(check); }))
        return;
    if (initialisedModule_ != entry.module.get())
        initModule();
    entry.module->afterClass();
}

void Manager::relaunch()
{
    // A new process that found the old position would repeat the check for ever.
    if (state_.save(with_.files))
        nextStep([this] { with_.tools.relaunch(); });
    else
        Log::error(u"Cannot save the run state; the run stops."_qs);
}

void Manager::finish()
{
    Log::finish();
    state_.reset = true;
    state_.save(with_.files);
    report_.addSummary(state_, Seconds(with_.clock.unixTime() - state_.startTime), options_.filterTests);
    if (with_.device.info().isSimulator())
        openFileInTextEditor(report_.path());
    else if (options_.isShowReport)
        with_.tools.composeMail(report_.path());
    if (!finishUrl_.isEmpty())
        with_.http.request(lifetime_, {.url = finishUrl_, .method = HttpMethod::Post}, {});
}

void Manager::initModule()
{
    initialisedModule_ = current_.entry->module.get();
    current_.entry->module->init(*this);
}

bool Manager::passesFilter(const Check& check) const
{
    const QString name = current_.entry->fullNameOf(check);
    return options_.filterTests.isEmpty() || std::ranges::any_of(options_.filterTests, [&](const QString& pattern) {
               return name.contains(QRegularExpression(pattern));
           });
}

bool Manager::isSkippedByModifiers() const
{
    std::optional<bool> isWanted;
    for (const auto& [tag, runs] : modifiers().runTags) {
        if (!options_.tags.contains(tag))
            continue;
        if (isWanted.value_or(runs) != runs)
            throw Error(u"conflict tags"_qs);
        isWanted = runs;
    }
    return !isWanted.value_or(!modifiers().skip);
}

void Manager::nextStep(std::function<void()> step)
{
    with_.clock.after(steps_, STEP_DELAY, std::move(step));
}

} // namespace kormela::selfcheck
