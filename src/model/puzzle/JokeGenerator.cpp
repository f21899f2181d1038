/*
 * Seeds a new generator from the clock at every draw; an empty list returns first, having no index
 * to draw.
 */
#include "model/puzzle/JokeGenerator.h"

#include "platform/Clock.h"

#include <QRandomGenerator>

namespace kormela {

std::optional<QString> drawJoke(const QStringList& jokes, const Clock& clock)
{
    if (jokes.isEmpty())
        return std::nullopt;
    QRandomGenerator random(static_cast<quint32>(clock.unixTime()));
    return jokes[random.bounded(jokes.size())];
}

} // namespace kormela
