/// The whole game on a fresh data folder and the benchmarks' screen, at home with the tutorials behind it.
#pragma once

#include "drive/Driver.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace kormela {
struct ScanwordRow;
struct Services;
} // namespace kormela

namespace kormela::bench {

class BenchGame {
public:
    /// `standIns` holds state files by name. Raises `Error` when the game does not get that far.
    explicit BenchGame(const std::map<QString, QJsonObject>& standIns = {});

    /// Unpacks the puzzle's series and goes to the puzzle screen.
    void openPuzzle(int id);

    Driver* operator->() { return driver_.get(); }
    Driver& driver() { return *driver_; }
    Services& services();

private:
    void unpackSeriesOf(const ScanwordRow& puzzle);

    QTemporaryDir folder_;
    std::unique_ptr<Driver> driver_;
};

} // namespace kormela::bench
