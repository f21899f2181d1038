/// Brings the archive of one series onto the device and unpacks it into the documents folder.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "model/catalogue/CatalogRows.h"

#include <functional>
#include <optional>

namespace kormela {
struct Deployment;
class FileSystem;
class Http;
class Zip;
} // namespace kormela

namespace kormela::catalogue {

/// False for a path below the documents folder at which the game keeps something of its own.
bool mayComeFromArchive(const QString& entry);

class SeriesDownload {
public:
    enum class Outcome { Complete, NetworkError, UnzipError };

    struct Listener {
        /// From 0 to 1. It stays 0 until the end when the server does not tell the length.
        std::function<void(double fraction)> onProgress;
        std::function<void(Outcome)> onEnded;
        /// The puzzles are on the device. Unlike the others, it comes even after `stop`.
        std::function<void(int seriesId)> onUnpacked;
    };

    SeriesDownload(Http& http, Zip& zip, FileSystem& files, const Deployment& deployment, Listener listener);

    /// Stops the download before it.
    void start(const SeriesRow& series);
    void retry();
    /// Cancels the transfer. An archive that has arrived is still unpacked.
    void stop();

private:
    void unzipArchive(const SeriesRow& series);

    Http& http_;
    Zip& zip_;
    FileSystem& files_;
    const Deployment& deployment_;
    Listener listener_;

    std::optional<SeriesRow> series_;
    Handle request_;
    /// Of the latest start, until it is stopped.
    Lifetime attempt_;
    Lifetime lifetime_;
};

} // namespace kormela::catalogue
