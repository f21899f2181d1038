/*
 * Takes the strings of the JSON array in the joke file and leaves the choice to `drawJoke`, which
 * also gets the clock.
 */
#include "model/settings/JokeGenerator.h"

#include "base/Json.h"
#include "model/puzzle/JokeGenerator.h"
#include "platform/FileSystem.h"

#include <QDebug>
#include <QFile>

namespace kormela::older {

std::optional<QString> JokeGenerator::getJoke() const
{
    // Opened directly, because the message tells why it could not be.
    QFile file(files_.pathForFile(resource(u"jokes.json"_qs)).value_or(QString()));
    // A path that was not found has become an empty name, which fails to open too and ends here.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "File error:" << file.errorString();
        return std::nullopt;
    }
    QStringList jokes;
    for (const auto& joke : json::decode(file.readAll()).toArray())
        if (joke.isString())
            jokes << joke.toString();
    return drawJoke(jokes, clock_);
}

} // namespace kormela::older
