/*
 * Decodes the data file and turns each row, an array of values, into an entry by field position.
 * Text and coordinates are checked here, while the remaining fields travel as raw JSON until a
 * clue is built from them. Both parsers share this path and differ in the last field they read.
 */
#include "model/puzzle/ParserDataJson.h"

#include "base/Constants.h"
#include "base/Error.h"
#include "base/Json.h"
#include "model/puzzle/PuzzleText.h"
#include "platform/FileSystem.h"

#include <QJsonArray>

#include <algorithm>

namespace kormela {
namespace {

/// The fields of an entry, in the order of the file.
enum Position {
    // The values serve as array indexes, from 0 here to 12 for the lower answer, so inserting a
    // field shifts all that follow.
    Num,
    Text,
    X,
    Y,
    Width,
    Height,
    Answer,
    OffsetX,
    OffsetY,
    Heading,
    ArrowType,
    AnswerUpper,
    AnswerLower,
};

/// The formats differ only in where an entry ends.
struct DataFormat {
    Position last;
};
constexpr DataFormat DataFormatScanword{ArrowType};
constexpr DataFormat DataFormatBivoro{AnswerLower};

/// The file counts from 0. What is no number stays, for the check that will name it.
QJsonValue countedFromOne(const QJsonValue& value)
{
    const auto number = json::toNumber(value);
    // A file column of 0 becomes 1.
    return number ? QJsonValue(*number + 1) : value;
}

QJsonValue numberOrNull(const QJsonValue& value)
{
    const auto number = json::toNumber(value);
    return number ? QJsonValue(*number) : QJsonValue();
}

PuzzleEntry readEntry(const QJsonArray& values, const File& folder, DataFormat format)
{
    const auto at = [&](Position position) {
        // A field past the end of the row or of the format reads as null, so short rows need no
        // handling of their own.
        return position <= format.last && position < values.size() ? values.at(position) : QJsonValue();
    };
    // Checked for letter entries as well as for clues.
    const QString text = textField(at(Text), u"question"_qs);
    return {.isClue = !at(Num).isNull(),
            .question = isPictureName(text) ? (folder / text).name : text,
            .x = gridField(countedFromOne(at(X)), u"x"_qs),
            .y = gridField(countedFromOne(at(Y)), u"y"_qs),
            .width = at(Width),
            .height = at(Height),
            .answer = at(Answer),
            .offsetX = countedFromOne(at(OffsetX)),
            .offsetY = countedFromOne(at(OffsetY)),
            .direction = at(Heading),
            .arrowType = numberOrNull(at(ArrowType)),
            .answerUpper = at(AnswerUpper),
            .answerLower = at(AnswerLower)};
}

std::vector<PuzzleEntry> readEntries(const FileSystem& files, const File& folder, DataFormat format)
{
    const File file = folder / SCANWORD_DATA_NAME;
    if (!files.fileIsExists(file))
        return {};
    const QJsonValue decoded = json::decode(files.readFile(file));
    if (!decoded.isArray())
        throw Error(u"%1 is not a JSON array"_qs.arg(file.name));

    std::vector<PuzzleEntry> entries;
    for (const auto& element : decoded.toArray())
        entries.push_back(readEntry(element.toArray(), folder, format));
    return entries;
}

} // namespace

ParserDataJson::Result ParserDataJson::parse(const FileSystem& files, const File& folder)
{
    Result result{.entries = readEntries(files, folder, DataFormatBivoro)};
    // The wider format suits plain files too: rows that end before the candidates give null here
    // and leave the edition plain.
    if (std::ranges::any_of(result.entries, [](const PuzzleEntry& entry) { return !entry.answerUpper.isNull(); }))
        result.kind = Edition::Bivoro;
    return result;
}

std::vector<PuzzleEntry> older::ParserDataJson::parse(const FileSystem& files, const File& folder)
{
    return readEntries(files, folder, DataFormatScanword);
}

} // namespace kormela
