/// Makes the writes below one folder fail, whoever does them: Qt, SQLite or the standard library.
#pragma once

#include <QString>

namespace kormela {

/// This program replaces the C library's write, rename, link and unlink calls; each counts as one write.
class FaultyDisk {
public:
    enum class Fault {
        /// That one write finds the disk full.
        Fail,
        /// Neither that write nor any later one happens, which leaves the disk as a kill would.
        Kill,
    };

    /// Writes count from 1; with `faultyWrite` 0 they are only counted. There can be one at a time.
    FaultyDisk(const QString& folder, Fault fault, int faultyWrite);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    static int writes();
};

} // namespace kormela
