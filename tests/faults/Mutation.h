/// Damages files and answers the way disks, networks and careless servers do.
#pragma once

#include <QByteArray>

namespace kormela {

class Dice;

/// Flips, cuts out, repeats or drops a few stretches of bytes.
QByteArray mutateBytes(QByteArray bytes, Dice& dice);

/// Mostly keeps the text valid and puts awkward values into it, which gets past the parser; sometimes `mutateBytes`.
QByteArray mutateJson(const QByteArray& text, Dice& dice);

} // namespace kormela
