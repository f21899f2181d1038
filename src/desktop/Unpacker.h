/// Unpacks one zip archive, on whichever thread calls it.
#pragma once

#include <QString>

#include <functional>
#include <stop_token>

namespace kormela {

/// Far more than any series needs, and far less than a hostile archive can hold.
inline constexpr qint64 MAX_ARCHIVE_ENTRIES = 100'000;
inline constexpr quint64 MAX_UNPACKED_BYTES = quint64{1} << 30;

/// All paths are full ones.
struct Unpacking {
    QString archive;
    QString target;
    /// An empty folder on the target's file system. Nothing reaches the target until everything is whole in here.
    QString staging;
    std::function<bool(const QString& entry)> isAllowed;
};

/// Raises an exception when the archive is refused or damaged, a file cannot be written, or a stop is requested.
void unpack(const Unpacking& job, const std::stop_token& stop);

} // namespace kormela
