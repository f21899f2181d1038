#include "kit/spare/DropShadow.h"

#include "engine/Display.h"

#include <algorithm>

namespace kormela::spare {
namespace {

/// Room for the blur on each side.
constexpr double MARGIN = 4;
constexpr QPointF BASE_OFFSET{1, 1};
constexpr double ALPHA = 0.4;
/// The radius of the engine's blur that spreads as far as a Gaussian one with a sigma of 1.
constexpr double RADIUS_PER_SIGMA = 1.6;

} // namespace

void DropShadow::setShadowOffset(double dx, double dy)
{
    if (!shadow_)
        return;
    offset_ = {dx, dy};
    place();
}

void DropShadow::shadowToBack()
{
    if (shadow_)
        shadow_->toBack();
}

void DropShadow::shadowToFront()
{
    if (shadow_)
        shadow_->toFront();
}

void DropShadow::setShadowAlpha(double alpha)
{
    if (shadow_)
        shadow_->setAlpha(alpha);
}

void DropShadow::cast()
{
    erase();
    ui::Group& parent = *object_.parent();
    // Captured within a group, the object shows its scale and rotation.
    ui::Group& holder = parent.addGroup();
    holder.insert(object_);
    auto& shadow = parent.add<ui::Image>(holder.capture(MARGIN));
    parent.insert(object_);
    holder.removeSelf();

    shadow.setFillColor(BLACK);
    shadow.setFilter(ui::Blur{std::min(blurSize_ / 2, RADIUS_PER_SIGMA * sigma_) / object_.stage().pixelsPerUnit()});
    shadow.setAlpha(ALPHA);
    // The picture is anchored at the spot that shows the object's position.
    const QPointF spot = object_.position() - object_.bounds().topLeft() + QPointF(MARGIN, MARGIN);
    shadow.setAnchor({spot.x() / shadow.width(), spot.y() / shadow.height()});
    shadow_ = shadow;
    place();
}

void DropShadow::erase()
{
    if (shadow_)
        shadow_->removeSelf();
}

void DropShadow::place()
{
    shadow_->setPosition(object_.position() + offset_ + BASE_OFFSET);
}

} // namespace kormela::spare
