/// What the maker of an on-screen keyboard can choose.
#pragma once

#include "base/Lifetime.h"
#include "engine/Touch.h"
#include "engine/display/Text.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kormela {
enum class QuestionStep;
}

namespace kormela::puzzle {

/// Each component may be from 0 to 255, but everything from 1 on is the full colour.
using KeyColor = std::array<double, 3>;

/// An option that is left out or out of range keeps its default; the latter is printed.
struct KeyboardOptions {
    std::optional<KeyColor> BGCOLOR;
    std::optional<KeyColor> FGCOLOR;
    std::optional<double> ALPHA;
    std::optional<double> START_X;
    std::optional<double> START_Y;
    std::optional<double> KEY_SPACE;
    /// The keyboard moves into this group when it is drawn.
    Ref<ui::Group> PARENT;
    bool IGNORE_ORIENTATION_CHANGES = false;
};

struct QuestionBarButtons {
    struct Button {
        QString icon;
        ui::TouchListener listener;
    };

    /// Left and right are beside the arrows, or at the bar's ends when it has none.
    ui::Align align = ui::Align::Center;
    double offsetX = 0;
    double offsetY = 0;
    double xScale = 1;
    double yScale = 1;
    std::vector<Button> buttons;
};

struct ArrowsSize {
    std::optional<double> width;
    std::optional<double> height;
};

using AutoAimFunction = std::function<void(QuestionStep)>;

/// What only the newer keyboard can be told.
struct KeyboardExtras {
    /// 1: rounded keys; 2: picture keys.
    std::optional<int> TYPE;
    /// 0: with a gap at both ends of each row; 1: without.
    std::optional<int> WIDEKEYBOARD;
    /// Without it the question bar has no arrows.
    AutoAimFunction AUTOAIM_FUNCTION;
    /// False gives the bar a picture in place of the clue's text.
    bool SHOWQUESTION = true;
    std::optional<double> QBAR_HEIGHT;
    /// Has no effect: the text is sized by the bar's height.
    std::optional<double> QBAR_FONTSIZE;
    std::optional<QuestionBarButtons> QBAR_BUTTONS_OPTIONS;
    ArrowsSize QBAR_ARROWS_SIZE;
};

} // namespace kormela::puzzle
