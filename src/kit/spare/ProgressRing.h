/// An animated sprite that is shown while something is under way.
#pragma once

#include "engine/display/Image.h"
#include "kit/spare/Widget.h"

#include <optional>

namespace kormela::spare {

class ProgressRing final : public Widget<ui::Sprite> {
public:
    struct Options {
        ui::ImageSheet sheet;
        Sequence sequence;
        double x = 0;
        double y = 0;
        bool isVisible = false;
        /// Those of a frame by default.
        std::optional<double> width, height;
    };

    ProgressRing(ui::Stage& stage, const Options& options);

    /// Plays it in front of its siblings.
    void show();
    void show(double x, double y);
    void hide();
};

} // namespace kormela::spare
