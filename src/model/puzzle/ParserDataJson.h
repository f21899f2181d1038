/// Reads the data file of a puzzle folder into puzzle entries.
#pragma once

#include "base/Deployment.h"
#include "model/puzzle/PuzzleEntry.h"
#include "platform/File.h"

#include <vector>

namespace kormela {

class FileSystem;

namespace ParserDataJson {

struct Result {
    std::vector<PuzzleEntry> entries;
    /// Two-letter when some entry has upper candidates, else plain.
    Edition kind = Edition::Plain;
};

/// A folder without a data file gives no entries. Raises `Error` for a file that is no list of entries, and for an
/// entry without a text or without a place on the grid.
Result parse(const FileSystem& files, const File& folder);

} // namespace ParserDataJson

/// The reader from before the two-letter edition: it knows nothing of candidates.
namespace older::ParserDataJson {

std::vector<PuzzleEntry> parse(const FileSystem& files, const File& folder);

} // namespace older::ParserDataJson

} // namespace kormela
