/*
 * Splits the phrase file into lines and picks one with a generator started from the seed, so the
 * same seed and file give the same line.
 */
#include "model/win/Phrases.h"

#include "platform/FileSystem.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

namespace kormela {

QString randomPhrase(const FileSystem& files, quint32 seed)
{
    const File file = resource(u"phrases.txt"_qs);
    if (!files.fileIsExists(file))
        qWarning().noquote() << "File error:" << file.name << "does not exist";

    QStringList lines;
    for (QTextStream text(files.readFile(file)); !text.atEnd();)
        lines << text.readLine();
    // `bounded` excludes its limit, so the index stays inside the list.
    return lines.isEmpty() ? QString() : lines.at(QRandomGenerator(seed).bounded(lines.size()));
}

} // namespace kormela
