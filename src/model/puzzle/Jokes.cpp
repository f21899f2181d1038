#include "model/puzzle/Jokes.h"

#include <QString>

#include <array>

namespace kormela {

QStringList Jokes()
{
    // The build takes these from resources/texts/jokes.json.
    constexpr std::array TEXTS{
#include "Jokes.inc"
    };
    QStringList jokes;
    for (const char* text : TEXTS)
        jokes << QString::fromUtf8(text);
    return jokes;
}

} // namespace kormela
