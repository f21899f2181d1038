#include "app/selfcheck/Log.h"

#include "platform/FileSystem.h"

#include <QDebug>

namespace kormela::selfcheck {
namespace {

const File LOG_FILE{u"test_logs.txt"_qs};

} // namespace

void Log::test(const QString& check)
{
    info(append(u"Start        "_qs, check));
}

void Log::skip(const QString& check)
{
    warning(append(u"Skip         "_qs, check));
}

void Log::onlyDevice(const QString& check)
{
    warning(append(u"Only device "_qs, check));
}

void Log::errorTest(const QString& check)
{
    error(append(u"Error!!!     "_qs, check));
}

void Log::removeFileLogs()
{
    files_.removeFile(LOG_FILE);
}

void Log::finish()
{
    info(u"FINISH!!!"_qs);
}

void Log::info(const QString& line)
{
    qInfo().noquote() << u"INFO:    "_qs + line;
}

void Log::warning(const QString& line)
{
    qWarning().noquote() << u"WARNING: "_qs + line;
}

void Log::error(const QString& line)
{
    qCritical().noquote() << u"ERROR:   "_qs + line;
}

QString Log::append(const QString& event, const QString& check)
{
    QString line = event + check;
    files_.appendToFile(LOG_FILE, line.toUtf8() + '\n');
    return line;
}

} // namespace kormela::selfcheck
