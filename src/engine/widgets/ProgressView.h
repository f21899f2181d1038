/// A horizontal bar that fills from the left.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace kormela::ui {

class ProgressView : public Group {
public:
    struct Options {
        QSizeF size;
        bool isAnimated = false;
        /// The middle frames of the track and of the fill are stretched; without a sheet the colours are used.
        std::optional<ImageSheet> sheet;
        int outerFrame = 2;
        int fillFrame = 5;
        /// When it is above 0, the frames before and after each middle one are its ends, this wide.
        double capWidth = 0;
        Color outerColor = Color::grey(0.75);
        Color fillColor{0.07, 0.45, 0.72};
    };

    ProgressView(Stage& stage, const Options& options);

    /// From 0 to 1.
    void setProgress(double progress);
    double progress() const { return progress_; }

private:
    Group& track_;
    Container& filled_;
    bool isAnimated_;
    double progress_ = 0;
};

} // namespace kormela::ui
