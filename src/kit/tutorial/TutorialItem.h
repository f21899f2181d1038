/// The steps of a tutorial and the events of its buttons.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kormela {

/// The centre and the size of a control, measured from the visible screen's top-left corner.
struct TutorialCoordinates {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct TutorialItem {
    enum class Side { Left, Right };

    TutorialCoordinates coordinates;
    QString textGeneral;
    /// A second, smaller caption.
    QString textAdditional;
    double textWidth = 125;
    /// Moves the captions down as well as right, except where `yOffsetText` counts.
    double xOffsetText = 0;
    /// Counts only for two captions beside an arrow that stands above its control.
    double yOffsetText = 0;
    /// The captions' side of the arrow; by default the one towards the middle of the screen.
    std::optional<Side> textPosition;
    /// Puts the arrow beside the control instead of above or below it.
    std::optional<Side> arrowPosition;
    /// Centres the captions on that end of such an arrow.
    std::optional<Side> position;
};

enum class TutorialEvent { Next, Previous, Close };
using TutorialListener = std::function<void(TutorialEvent)>;

} // namespace kormela
