/// The congratulations on a solved puzzle.
#pragma once

#include <QString>

namespace kormela {

class FileSystem;

/// One line of the resource "phrases.txt", chosen by the seed; empty when there is none.
QString randomPhrase(const FileSystem& files, quint32 seed);

} // namespace kormela
