/// A row of stars whose look tells how high the rating is.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"

#include <optional>
#include <vector>

namespace kormela {

/// Its position is the middle of the row.
class Rating : public ui::Group {
public:
    struct Options {
        /// Of one star.
        double width = 32;
        double height = 32;
        int maxRating = 3;
        /// Frames of the sheet. A star whose frame is left out shows nothing.
        std::optional<int> noneRating;
        std::optional<int> lowRating;
        std::optional<int> midRating;
        std::optional<int> highRating;
        ui::TouchListener onTouch;
    };
    struct Star {
        ui::Rect& face;
        /// From 1.
        int num = 0;
    };

    Rating(ui::Stage& stage, ui::ImageSheet sheet, QPointF position, Options options);

    /// The star at a point in content coordinates. Null beside the stars and on their edges.
    const Star* getItem(QPointF point) const;
    void setRating(int rating);

private:
    std::optional<int> filledFrame(int rating) const;

    ui::ImageSheet sheet_;
    Options options_;
    std::vector<Star> stars_;
};

} // namespace kormela
