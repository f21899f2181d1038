/*
 * Matches the pictures in the resource folder against the quoted words in a text resource, in both
 * directions. `beforeClass` fills the collections that both checks read, so it has to run first.
 * Each check starts from a full list and strikes out whatever has a counterpart on the other side.
 * `requireNone` then turns a remainder into a report file and an error.
 */
#include "app/selfcheck/checks/TestImages.h"

#include "app/selfcheck/Manager.h"
#include "platform/FileSystem.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace kormela::selfcheck {
namespace {

const File QUOTED_WORDS = resource(u"Tests/quoted-words.txt"_qs);
// Exempt in `testNotExist` alone. They are compared as whole names, so the last entry matches only
// with its placeholders unfilled.
const QStringList MADE_AT_RUN_TIME{u"avatar.jpg"_qs, u"screenshot.jpg"_qs, u"%1_%2.png"_qs};

QStringList picturesAmong(const QStringList& names)
{
    // The character before the dot keeps out a bare ".png", which is a suffix and names no
    // picture.
    return names.filter(QRegularExpression(uR"([^/]\.(png|jpg)$)"_qs));
}

QStringList filesBelow(const QDir& folder)
{
    QStringList paths;
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << folder.relativeFilePath(files.next());
    // The iterator promises no order; sorting keeps the reports comparable between runs.
    paths.sort();
    return paths;
}

/// It captures what the placeholders stand for.
QRegularExpression patternOf(QString name)
{
    // Dots are escaped first, since the replacement for a placeholder brings in a dot of its own.
    // "a%1.png" becomes "a(.+)\.png".
    name.replace(u'.', u"\\."_qs).replace(QRegularExpression(u"%\\d"_qs), u"(.+)"_qs);
    return QRegularExpression(u"(?:^|/)"_qs + name + u'$');
}

} // namespace

std::vector<Check> TestImages::checks()
{
    return {{u"testNotUse"_qs, [this] { testNotUse(); }}, {u"testNotExist"_qs, [this] { testNotExist(); }}};
}

void TestImages::beforeClass()
{
    const QStringList quoted = QString::fromUtf8(with().files.readFile(QUOTED_WORDS)).split(u'\n', Qt::SkipEmptyParts);
    // With no words, every picture would count as unused while `testNotExist` had nothing to look
    // for and passed.
    utils().assertFalse(quoted.isEmpty(), u"cannot read "_qs + QUOTED_WORDS.name);
    words_ = {quoted.begin(), quoted.end()};
    names_ = picturesAmong(quoted);
    pictures_ = picturesAmong(filesBelow(with().files.folderPath(Folder::Resource)));
}

void TestImages::testNotUse() const
{
    QStringList unused = pictures_.filter(QRegularExpression(u"(^|/)Images/"_qs));
    for (const QString& name : names_) {
        const QRegularExpression pattern = patternOf(name);
        unused.removeIf([&](const QString& picture) { return isFilledWithWords(pattern.match(picture)); });
    }
    requireNone(unused, u"test_images_not_use.txt"_qs, u"были найдены неиспользуемые файлы"_qs);
}

void TestImages::testNotExist() const
{
    QStringList missing = names_;
    missing.removeIf([this](const QString& name) {
        // Here the captured text need not be a quoted word: one picture of the right shape is
        // enough.
        return MADE_AT_RUN_TIME.contains(name) || !pictures_.filter(patternOf(name)).isEmpty();
    });
    requireNone(missing, u"test_images_not_exist.txt"_qs, u"были найдены недостающией файлы"_qs);
}

bool TestImages::isFilledWithWords(const QRegularExpressionMatch& match) const
{
    // The first captured text is the whole match, so it is skipped. A name without placeholders
    // leaves nothing to look up and passes on the match alone.
    return match.hasMatch() && std::ranges::all_of(match.capturedTexts().sliced(1),
                                                   [this](const QString& part) { return words_.contains(part); });
}

void TestImages::requireNone(const QStringList& found, const QString& listName, const QString& message) const
{
    const QString list = runner().getPathReports() + listName;
    // Done before the early return, so that a passing check leaves no list from an earlier run.
    QFile::remove(list);
    if (found.isEmpty())
        return;
    writeReportFile(list, found.join(u'\n') + u'\n');
    runner().openFileInTextEditor(list);
    utils().error(message);
}

} // namespace kormela::selfcheck
