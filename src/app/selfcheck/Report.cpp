#include "app/selfcheck/Report.h"

#include "app/selfcheck/Log.h"
#include "app/selfcheck/RunState.h"
#include "base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

namespace kormela::selfcheck {
namespace {

constexpr int LABEL_WIDTH = 12;
/// What stands before the check's name in its block.
const QString BLOCK_HEAD = u"\n#############################\n\n*"_qs;

QString summaryLine(const QString& label, const QString& value)
{
    return label.leftJustified(LABEL_WIDTH) + value + u'\n';
}

/// A line to paste into the options of a run that repeats only the failed checks.
QString filterForFailedChecks(const QString& errorBlocks)
{
    QString names;
    for (const QString& block : errorBlocks.split(BLOCK_HEAD).sliced(1))
        names += u"\"%1\","_qs.arg(block.section(u'\n', 0, 0));
    return names.isEmpty() ? QString() : u"filterTests = {%1}\n\n"_qs.arg(names);
}

} // namespace

Report::Report(const QString& folder) : folder_(folder.endsWith(u'/') ? folder : folder + u'/') {}

QString Report::path() const
{
    return folder_ + u"test_report.txt"_qs;
}

void Report::remove() const
{
    QFile::remove(path());
}

void Report::addError(const QString& check, const Failure& failure) const
{
    writeReportFile(path(), read() + BLOCK_HEAD + u"%1\n%2\n%3\n"_qs.arg(check, failure.message, failure.stackTrace));
}

void Report::addSummary(const RunState& state, Seconds duration, const QStringList& filterTests) const
{
    const int run = state.cntTotalTests - state.cntSkippedTests;
    const std::pair<QString, int> counts[] = {{u"Errors:"_qs, state.cntErrorTests},
                                              {u"Success:"_qs, run - state.cntErrorTests},
                                              {u"Total run:"_qs, run},
                                              {u"Total:"_qs, state.cntTotalTests},
                                              {u"Skipped:"_qs, state.cntSkippedTests}};
    QString summary = u"\n"_qs;
    for (const auto& [label, count] : counts)
        summary += summaryLine(label, QString::number(count));
    summary += summaryLine(u"Time:"_qs, QTime(0, 0).addSecs(static_cast<int>(duration.count())).toString(Qt::ISODate));
    if (!filterTests.isEmpty())
        summary += summaryLine(u"Filters:"_qs, filterTests.join(u", "));

    const QString errorBlocks = read();
    writeReportFile(path(), summary + u'\n' + filterForFailedChecks(errorBlocks) + errorBlocks);
}

QString Report::read() const
{
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeReportFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Log::error(u"Cannot write %1: %2"_qs.arg(path, file.errorString()));
}

} // namespace kormela::selfcheck
