/*
 * Turns the puzzle's data file into the poll's sorted lines, and gets the answer back out of such
 * a line. `answerOfPollEntry` relies on the answer standing first, as `readPollEntries` writes it.
 */
#include "model/win/PollEntries.h"

#include "base/Error.h"
#include "model/puzzle/ParserDataJson.h"
#include "model/puzzle/PuzzleText.h"

#include <QRegularExpression>

#include <algorithm>

namespace kormela {
namespace {

bool isPictureClue(const QString& clue)
{
    static const QRegularExpression pictureType(u".(png|jpe?g)"_qs, QRegularExpression::DotMatchesEverythingOption);
    return isPictureName(clue) || clue.contains(pictureType);
}

std::vector<PuzzleEntry> readPuzzle(const FileSystem& files, const File& folder)
{
    try {
        return ParserDataJson::parse(files, folder).entries;
    } catch (const Error&) {
        return {};
    }
}

} // namespace

QStringList readPollEntries(const FileSystem& files, const File& folder)
{
    QStringList entries;
    for (const PuzzleEntry& entry : readPuzzle(files, folder)) {
        const QString answer = entry.answer.toString();
        // An entry that lacks its question or its answer is left out.
        if (!entry.question.isEmpty() && !answer.isEmpty())
            entries << (isPictureClue(entry.question) ? answer : answer + u" - "_qs + toOneLine(entry.question));
    }
    // Compares the UTF-8 bytes, so the order does not depend on the device's language.
    std::ranges::sort(entries, {}, [](const QString& entry) { return entry.toStdString(); });
    return entries;
}

QString answerOfPollEntry(const QString& entry)
{
    // "КОТ - Домашний зверь" gives "КОТ"; without any capital the result is empty.
    static const QRegularExpression capitals(uR"(\p{Lu}+)"_qs);
    return capitals.match(entry).captured();
}

} // namespace kormela
