/*
 * Paints the group through `window_` when the canvas is upright and at the screen's own scale, and
 * directly otherwise.
 */
#include "engine/display/ScrollingGroup.h"

#include "engine/Stage.h"
#include "engine/display/Canvas.h"

namespace kormela::ui {

ScrollingGroup::ScrollingGroup(Stage& stage)
    : Group(stage), window_(stage, [this](const Canvas& canvas) { Group::paintContent(canvas); })
{}

void ScrollingGroup::paintContent(const Canvas& canvas)
{
    const double unit = stage().pixelsPerUnit();
    if (canvas.isUpright() && qFuzzyCompare(canvas.transform.m11(), unit) &&
        qFuzzyCompare(canvas.transform.m22(), unit))
        window_.paintWindow(canvas);
    else
        Group::paintContent(canvas);
}

QRectF ScrollingGroup::collectInnerDamage()
{
    const QRectF damage = Group::collectInnerDamage();
    // Passed on whichever way the group is painted, so that the window does not later show
    // outdated content.
    window_.invalidate(damage);
    return damage;
}

} // namespace kormela::ui
