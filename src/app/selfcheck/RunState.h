/// The position and the counters of a self-check run, which "test_variables.json" carries from process to process.
#pragma once

#include "base/Time.h"

namespace kormela {
class FileSystem;
}

namespace kormela::selfcheck {

struct RunState {
    /// That of a new run, when there is no file or its run has finished.
    static RunState load(const FileSystem& files);
    bool save(FileSystem& files) const;

    bool isAtStart() const { return indexCurFile == 1 && indexCurTest == 1; }

    /// The module and its check, both counted from 1.
    int indexCurFile = 1;
    int indexCurTest = 1;
    int cntTotalTests = 0;
    int cntErrorTests = 0;
    int cntSkippedTests = 0;
    UnixTime startTime = 0;
    /// The run has finished.
    bool reset = false;
};

} // namespace kormela::selfcheck
