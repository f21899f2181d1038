/// The two questions of the poll after a solved puzzle, and how their titles are set.
#pragma once

#include "base/Color.h"
#include "base/Constants.h"

#include <QString>

#include <vector>

namespace kormela {

/// Whether the least or the most interesting answer is asked for.
enum class PollMode { Worst, Best };

struct TitleWord {
    /// An empty one is drawn as a picture.
    QString text;
    Color color = WHITE;
    double fontSize = 16;
    /// Degrees, clockwise.
    double rotation = 0;
    QString font = FONT_BOLD;
};
using TitleLine = std::vector<TitleWord>;

std::vector<TitleLine> winQuestionOptions(PollMode mode);

} // namespace kormela
