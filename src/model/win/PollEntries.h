/// The answers of a solved puzzle as the poll lists and sends them.
#pragma once

#include "platform/File.h"

#include <QStringList>

namespace kormela {

class FileSystem;

/// "ANSWER - clue" for each clue of the puzzle in `folder`, or the answer alone for a picture; sorted. A data file
/// that cannot be read gives none.
QStringList readPollEntries(const FileSystem& files, const File& folder);

/// The answer at the head of an entry: its first run of capitals.
QString answerOfPollEntry(const QString& entry);

} // namespace kormela
