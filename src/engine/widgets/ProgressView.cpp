/*
 * Builds two bars of the same full size, a track and a fill, and shows progress through the width
 * of the container around the fill. That container starts at width 0, and setProgress changes
 * nothing else, so the pieces inside keep their size and their ends are not squeezed.
 */
#include "engine/widgets/ProgressView.h"

#include <algorithm>
#include <cmath>

namespace kormela::ui {
namespace {

void addBar(Group& parent, const ProgressView::Options& options, int middleFrame, Color color)
{
    if (!options.sheet) {
        parent.addRect({0, 0, TOP_LEFT}, options.size, color);
        return;
    }
    const auto addPiece = [&](int frame, double left, double width) {
        parent.add<Image>(options.sheet->frame(parent.stage(), frame), QSizeF(width, options.size.height()))
            .setPlace({left, 0, TOP_LEFT});
    };
    // With a width of 200 and caps of 10, the middle is 180 wide at x = 10 and the ends lie at 0
    // and 190. Without caps the middle spans all 200.
    const double cap = options.capWidth;
    addPiece(middleFrame, cap, options.size.width() - 2 * cap);
    if (cap > 0) {
        addPiece(middleFrame - 1, 0, cap);
        addPiece(middleFrame + 1, options.size.width() - cap, cap);
    }
}

} // namespace

ProgressView::ProgressView(Stage& stage, const Options& options)
    : Group(stage), track_(addGroup()), filled_(add<Container>(QSizeF(0, options.size.height()))),
      isAnimated_(options.isAnimated)
{
    setAnchorChildren(true);
    // Pinned at its left edge, the container grows to the right only.
    filled_.setAnchor(TOP_LEFT);
    addBar(track_, options, options.outerFrame, options.outerColor);
    addBar(filled_, options, options.fillFrame, options.fillColor);
}

void ProgressView::setProgress(double progress)
{
    // std::clamp would let NaN through, because every comparison with it is false, and the width
    // would become NaN too.
    progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    // A transition still under way would compete with the new one for the width.
    filled_.cancelTransitions();
    filled_.transitionTo({.time = isAnimated_ ? 300ms : 0ms, .width = track_.width() * progress_});
}

} // namespace kormela::ui
