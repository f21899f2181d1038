/// The driver's text protocol: one command in, one JSON object out.
#pragma once

#include <QJsonObject>
#include <QString>

namespace kormela {

class Driver;

/// A wrong command is answered with "ok": false and changes nothing.
QJsonObject execute(Driver& driver, const QString& line);

} // namespace kormela
