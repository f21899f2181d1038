/// Draws one of the jokes at random.
#pragma once

#include "model/puzzle/Jokes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace kormela {

class Clock;

/// One of the texts, the same throughout one second; nothing when there are none.
std::optional<QString> drawJoke(const QStringList& jokes, const Clock& clock);

class JokeGenerator {
public:
    explicit JokeGenerator(const Clock& clock, QStringList jokes = Jokes()) : clock_(clock), jokes_(std::move(jokes)) {}

    QString getJoke() const { return drawJoke(jokes_, clock_).value_or(u"Шутки кончились :("_qs); }

private:
    const Clock& clock_;
    QStringList jokes_;
};

} // namespace kormela
