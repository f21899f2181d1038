/// The whole game on a fresh data folder and the benchmarks' screen, at home with the tutorials behind it.
#pragma once

#include "drive/Driver.h"

#include <QTemporaryDir>

#include <memory>

namespace kormela {
struct Services;
}

namespace kormela::bench {

class BenchGame {
public:
    /// Raises `Error` when the game does not get that far.
    BenchGame();

    /// Unpacks the puzzle's series and goes to the puzzle screen.
    void openPuzzle(int id);

    Driver* operator->() { return driver_.get(); }
    Driver& driver() { return *driver_; }
    Services& services();

private:
    QTemporaryDir folder_;
    std::unique_ptr<Driver> driver_;
};

} // namespace kormela::bench
