/*
 * Moves the mask's hole to a step's control at once, sends the arrow after it, and lays out the
 * captions when the arrow's transition completes. The captions are placed from the arrow's
 * position, so drawCaptions() relies on the move having ended. The free functions turn a step's
 * options and the control's half of the screen into places. The spotlight and the arrow are made
 * once and reused, while the captions are built anew for each step.
 */
#include "kit/tutorial/Selector.h"

#include "engine/Display.h"
#include "kit/tutorial/NavigatorBottomButtons.h"

#include <algorithm>
#include <utility>

namespace kormela {
namespace {

using Side = TutorialItem::Side;

constexpr double ARROW_SIZE = 100;
constexpr double CAPTION_OFFSET = ARROW_SIZE / 2;
/// How far from its tip the drawn arrow reaches.
constexpr double ARROW_REACH = 72;
/// The mask's hole at scale 1.
constexpr double HOLE_SIZE = 150;
constexpr Milliseconds MOVE_TIME = 500ms;
constexpr double ADDITIONAL_FONT_SIZE = 10;
constexpr double SCREEN_MARGIN = 6;
constexpr double NARROWEST_CAPTION = 96;

bool isInLowerHalf(const TutorialItem& item, const ScreenGeometry& screen)
{
    return item.coordinates.y - screen.originY > screen.actualHeight / 2;
}

Side captionSide(const TutorialItem& item, const ScreenGeometry& screen)
{
    const bool isInRightHalf = item.coordinates.x - screen.originX > screen.actualWidth / 2;
    return item.textPosition.value_or(isInRightHalf ? Side::Left : Side::Right);
}

double sign(Side side)
{
    return side == Side::Left ? -1 : 1;
}

/// The picture points up and has its tail on the right; flips and turns give the other cases.
ui::Transition arrowMove(const TutorialItem& item, const ScreenGeometry& screen)
{
    const TutorialCoordinates& control = item.coordinates;
    const QPointF center = screen.origin() + QPointF(control.x, control.y);
    const bool isLower = isInLowerHalf(item, screen);
    // A control 80 wide at x 200 gets an arrow centred on 110 or 290. In the upper half the turn
    // is 90, with yScale 1 on the left and -1 on the right; the lower half has 270 and the
    // opposite signs.
    if (item.arrowPosition)
        return {.x = center.x() + sign(*item.arrowPosition) * (control.width / 2 + CAPTION_OFFSET),
                .y = center.y(),
                .xScale = 1,
                .yScale = isLower == (item.arrowPosition == Side::Right) ? 1 : -1,
                .rotation = isLower ? 270 : 90,
                .anchorY = 0.5};
    // In the lower half the picture is flipped about its bottom edge, which thus comes out on top.
    // For a control 40 high centred on 400, y is 400 - 20 - 100 = 280, and the picture fills 280
    // to 380, down to the control's edge.
    return {.x = center.x(),
            .y = center.y() + (isLower ? -control.height / 2 - ARROW_SIZE : control.height / 2),
            .xScale = sign(captionSide(item, screen)),
            .yScale = isLower ? -1 : 1,
            .rotation = 0,
            .anchorY = isLower ? 1 : 0};
}

/// Where the step asks for its captions, taken as one block.
ui::Place captionPlace(const TutorialItem& item, QPointF arrow, const ScreenGeometry& screen)
{
    const Side side = item.position.value_or(captionSide(item, screen));
    const double x = arrow.x() + sign(side) * CAPTION_OFFSET + item.xOffsetText;
    // A block on the left hangs by its right edge and one on the right by its left edge, so both
    // grow away from the arrow.
    const double anchorX = item.position ? 0.5 : (side == Side::Left ? 1 : 0);
    if (!isInLowerHalf(item, screen))
        return {x, arrow.y() + CAPTION_OFFSET + item.xOffsetText, {anchorX, 0}};
    if (item.position)
        return {x, arrow.y() - CAPTION_OFFSET + item.xOffsetText, {anchorX, 1}};
    // For an arrow above its control, y is the picture's top: a single caption ends level with its
    // middle, while two end 50 lower, at its bottom, before the offsets.
    const double drop =
        item.textAdditional.isEmpty() ? CAPTION_OFFSET + item.xOffsetText : ARROW_SIZE + item.yOffsetText;
    return {x, arrow.y() + drop, {anchorX, 1}};
}

/// The part of the screen that neither the system's bars nor the tutorial's buttons cover.
QRectF captionArea(const ScreenGeometry& screen)
{
    QRectF area = screen.safeRect();
    area.setBottom(NavigatorBottomButtons::top(screen));
    return area.adjusted(SCREEN_MARGIN, SCREEN_MARGIN, -SCREEN_MARGIN, -SCREEN_MARGIN);
}

/// Captions that are a little too wide for their side wrap earlier, and so keep their place beside the arrow.
double captionWidth(const TutorialItem& item, const ui::Place& place, const QRectF& area)
{
    // The room runs from the block's fixed edge to the area's edge. With 110 of it a width of 125
    // becomes 110; with 90, below the narrowest, it stays 125 and drawCaptions() slides the block
    // instead.
    const double room = place.anchor.x() == 0 ? area.right() - place.position.x() : place.position.x() - area.left();
    return !item.position && room >= NARROWEST_CAPTION ? std::min(item.textWidth, room) : item.textWidth;
}

/// The shift that brings the span from `low` to `high` between `min` and `max`.
double shiftInto(double low, double high, double min, double max)
{
    // A span from 80 to 120 moves by -20 to fit 0 to 100, and one that fits moves by 0. If the
    // span is longer than the range, `min` wins and the high end sticks out.
    return std::max(min - low, std::min(0.0, max - high));
}

ui::Rect& addShades(ui::Group& parent)
{
    parent.addBackdrop(BLACK.withAlpha(0.1));
    // Added after the backdrop and so in front of it; the hole in this shade still shows the
    // backdrop's light tint.
    return parent.addRect(ScreenGeometry::center, parent.stage().screen().actualSize(), BLACK);
}

} // namespace

Selector::Selector(ui::Stage& stage, const QString& selectMast)
    : Group(stage), spotlight_(addShades(*this)),
      arrow_(addImage({}, u"Images/arrow.png"_qs, QSizeF(ARROW_SIZE, ARROW_SIZE)))
{
    spotlight_.setMask(resource(selectMast));
}

void Selector::selectItem(const TutorialItem& item)
{
    const ScreenGeometry& screen = stage().screen();
    const TutorialCoordinates& control = item.coordinates;
    // The mask is measured from the screen's middle: on a screen 320 wide, x 100 becomes -60. A
    // control 75 wide scales the hole by 0.5.
    spotlight_.placeMask({control.x - screen.actualWidth / 2, control.y - screen.actualHeight / 2},
                         control.width / HOLE_SIZE, control.height / HOLE_SIZE);
    if (captions_)
        captions_->removeSelf();

    ui::Transition move = arrowMove(item, screen);
    move.time = std::exchange(isFirstStep_, false) ? 0ms : MOVE_TIME;
    move.onComplete = [this, item] { drawCaptions(item); };
    // An unfinished move must not arrive any more, or it would draw the captions of its own,
    // earlier step.
    arrow_.cancelTransitions();
    arrow_.transitionTo(std::move(move));
}

void Selector::drawCaptions(const TutorialItem& item)
{
    const ScreenGeometry& screen = stage().screen();
    const QRectF area = captionArea(screen);
    const ui::Place place = captionPlace(item, arrow_.position(), screen);
    const double width = captionWidth(item, place, area);

    ui::Group& captions = addGroup();
    captions_ = captions;
    const ui::Text& general = captions.addText({0, 0, ui::TOP_LEFT}, item.textGeneral, {.width = width});
    if (!item.textAdditional.isEmpty())
        captions.addText({0, general.height(), ui::TOP_LEFT}, item.textAdditional,
                         {.size = ADDITIONAL_FONT_SIZE, .width = width});
    captions.setAnchorChildren(true);
    // Placed as the step asks only to measure where the block would lie; the corrected box is set
    // by its top-left corner at the end.
    captions.setPlace(place);

    QRectF box = captions.bounds();
    const double slide = shiftInto(box.left(), box.right(), area.left(), area.right());
    box.translate(slide, 0);
    // Captions that slide back onto the screen would cross the arrow, so they go beyond its tail.
    if (!qFuzzyIsNull(slide) && !item.arrowPosition) {
        // The block moves only away from the control: if the arrow's picture ends at 380, captions
        // reaching below 308 are lifted to end there.
        if (isInLowerHalf(item, screen))
            box.moveBottom(std::min(box.bottom(), arrow_.bounds().bottom() - ARROW_REACH));
        else
            box.moveTop(std::max(box.top(), arrow_.bounds().top() + ARROW_REACH));
    }
    // Done last, so staying within the area outranks keeping clear of the arrow.
    box.translate(0, shiftInto(box.top(), box.bottom(), area.top(), area.bottom()));
    captions.setPlace({box.topLeft(), ui::TOP_LEFT});
}

} // namespace kormela
