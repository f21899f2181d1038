/// The jokes that the puzzle screen tells.
#pragma once

#include <QStringList>

namespace kormela {

/// A dialogue has each spoken line on a line of its own.
QStringList Jokes();

} // namespace kormela
