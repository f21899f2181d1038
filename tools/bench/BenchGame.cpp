/*
 * Runs the whole game under a driver and brings it to the place where a benchmark starts. The
 * constructor writes the state files, starts the game and waits for the home scene; `openPuzzle`
 * then puts the puzzle's files on the device if they are not there and goes to its scene. The game
 * moves on during the driver's waits, and a state that is not reached in time becomes an `Error`.
 */
#include "bench/BenchGame.h"

#include "app/App.h"
#include "app/Services.h"
#include "base/Error.h"
#include "base/Json.h"
#include "bench/FrameTimer.h"
#include "desktop/Options.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/PuzzleRoutes.h"
#include "model/catalogue/AdapterScanwordItem.h"
#include "platform/FileSystem.h"
#include "platform/Zip.h"
#include "server/LocalServer.h"

#include <QFile>

#include <algorithm>

namespace kormela::bench {

BenchGame::BenchGame(const std::map<QString, QJsonObject>& standIns)
{
    // The state files have to be on disk before the driver is made, so that the game finds them as
    // it starts.
    FileSystem files(folder_.path(), {});
    for (const auto& [name, state] : standIns)
        files.saveToFile({name, Folder::ApplicationSupport}, json::encode(state));
    driver_ = std::make_unique<Driver>(Options{.dataFolder = folder_.path(), .screen = BENCH_SCREEN});

    // Between the loading of the settings and the home screen.
    while (driver_->overlay().isEmpty())
        driver_->wait(100ms);
    services().config.setTutorial(2);
    driver_->wait(10s);
    if (driver_->scene() != routes::home)
        throw Error(u"the game did not start"_qs);
    services().navigator.hideOverlay();
}

void BenchGame::unpackSeriesOf(const ScanwordRow& puzzle)
{
    const std::vector<SeriesRow> series = services().storage.getSeriesList();
    const QString source = std::ranges::find(series, puzzle.series_id, &SeriesRow::id)->source;

    // The built content lies outside the game's folders, while the unpacking takes a `File`, so
    // the archive is copied in first.
    const File archive{u"series.zip"_qs, Folder::Temporary};
    QFile packed(LocalServer::builtContentFolder() + u"/scanword/"_qs + source);
    if (!packed.open(QIODevice::ReadOnly) || !services().files.saveToFile(archive, packed.readAll()))
        throw Error(u"cannot copy %1"_qs.arg(packed.fileName()));
    services().zip.uncompress(services().lifetime, {.archive = archive}, [](const UnzipResult&) {});
    // The callback above passes nothing back, so this wait is what gives the unpacking its time.
    driver_->wait(1s);
}

void BenchGame::openPuzzle(int id)
{
    const ScanwordRow puzzle = services().storage.getScanwordDataById(id).value_or(ScanwordRow());
    if (!isOnDevice(services().files, puzzle))
        unpackSeriesOf(puzzle);

    // Removed first, so that a second puzzle does not meet the scene of the one before.
    services().navigator.removeScene(routes::SceneGrid);
    services().navigator.gotoScene(routes::SceneGrid, {.pathToScanword = puzzle.path, .scanword_id = id});
    driver_->wait(10s);
    if (driver_->alert())
        throw Error(driver_->alert()->text);
}

Services& BenchGame::services()
{
    return driver_->host().app().services();
}

} // namespace kormela::bench
