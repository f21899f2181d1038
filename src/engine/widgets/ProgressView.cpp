#include "engine/widgets/ProgressView.h"

#include <algorithm>
#include <cmath>

namespace kormela::ui {

ProgressView::ProgressView(Stage& stage, const Options& options)
    : Group(stage), track_(addRect({0, 0, TOP_LEFT}, options.size, options.outerColor)),
      filled_(add<Container>(QSizeF(0, options.size.height()))), isAnimated_(options.isAnimated)
{
    setAnchorChildren(true);
    filled_.setAnchor(TOP_LEFT);
    Rect& fill = filled_.addRect({0, 0, TOP_LEFT}, options.size, options.fillColor);
    if (options.sheet) {
        track_.setFillPicture(options.sheet->frame(stage, options.outerFrame));
        fill.setFillPicture(options.sheet->frame(stage, options.fillFrame));
    }
}

void ProgressView::setProgress(double progress)
{
    progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    filled_.cancelTransitions();
    filled_.transitionTo({.time = isAnimated_ ? 300ms : 0ms, .width = track_.width() * progress_});
}

} // namespace kormela::ui
