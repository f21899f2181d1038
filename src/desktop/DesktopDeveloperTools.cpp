#include "desktop/DesktopDeveloperTools.h"

#include "base/Error.h"
#include "base/Json.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kormela {
namespace {

const QString PROGRAM_KEY = u"simulator"_qs;
/// Starts whichever editor the user has chosen for text files.
const QString EDITOR = u"xdg-open"_qs;

} // namespace

DesktopDeveloperTools::DesktopDeveloperTools(const StandIn::Host& host)
    : files_(host.files), mail_(host, u"mail"_qs, u"почты"_qs),
      program_(QCoreApplication::applicationDirPath() + u"/kormela"_qs)
{}

QString DesktopDeveloperTools::loadConfiguration()
{
    // The dots are resolved in the text alone: /data/a/b gives /data/machine.json.
    QFile file(QDir::cleanPath(files_.folderPath(Folder::ApplicationSupport) + u"/../../machine.json"_qs));
    // NewOnly fails if the file exists, so a user's edits are not overwritten and the second open
    // reads them.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.write(json::encodeIndented(QJsonObject{{PROGRAM_KEY, program_}}));
    } else if (file.open(QIODevice::ReadOnly)) {
        const QString configured = json::decode(file.readAll()).toObject().value(PROGRAM_KEY).toString();
        if (QFileInfo(configured).isFile())
            program_ = configured;
        else
            qWarning().noquote() << file.fileName() << "names no program; using" << program_;
    }
    return file.fileName();
}

void DesktopDeveloperTools::openInTextEditor(const QString& path)
{
    // Made absolute, so that it cannot be taken for an option.
    if (!QProcess::startDetached(EDITOR, {QFileInfo(path).absoluteFilePath()}))
        qWarning().noquote() << "Cannot start" << EDITOR << "for" << path;
}

void DesktopDeveloperTools::composeMail(const QString& attachmentPath)
{
    mail_.askToPost({}, u"Вложение: "_qs + QFileInfo(attachmentPath).fileName(), {{u"attachment"_qs, attachmentPath}},
                    {});
}

void replaceProcess(const QString& program, char** arguments)
{
    // execv discards unwritten stdio buffers, so they are flushed first.
    std::fflush(nullptr);
    execv(QFile::encodeName(program).constData(), arguments);
    const QString reason = qt_error_string(errno);
    throw Error(u"cannot start %1: %2"_qs.arg(program, reason));
}

} // namespace kormela
