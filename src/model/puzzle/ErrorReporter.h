/// How the puzzle model tells the crash log of a fault that it can live with.
#pragma once

#include <QString>

#include <functional>

namespace kormela {

using ErrorReporter = std::function<void(const QString& message, const QString& context)>;

} // namespace kormela
