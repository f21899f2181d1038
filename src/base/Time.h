/// The units of time used throughout.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace kormela {

using namespace std::chrono_literals;

using Milliseconds = std::chrono::milliseconds;
using Seconds = std::chrono::seconds;
/// Seconds since the epoch, as the stored files and the server count them.
using UnixTime = qint64;

} // namespace kormela
