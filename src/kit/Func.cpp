/*
 * Gives press feedback and fits texts and pictures into boxes, working directly on the objects
 * passed in.
 */
#include "kit/Func.h"

#include "engine/Stage.h"
#include "engine/display/Text.h"

#include <algorithm>

namespace kormela::func {

void scaleButton(const ui::TouchEvent& event, double scale)
{
    ui::DisplayObject& button = *event.target;
    ui::Touches& touches = button.stage().touches();

    // Back to full size before the test, so that the finger is compared with the unshrunk bounds.
    // Against the shrunk ones, a finger near the edge would count as outside.
    button.setScale(1);
    if (event.isOver() || !button.contentBounds().contains(event.position()))
        return touches.releaseFocus(button);
    button.setScale(scale);
    touches.setFocus(button, event.id);
}

void resizeText(ui::Text& text, QSizeF box, double xScale, double yScale)
{
    // Goes down one unit at a time and never enlarges. A text that is still too big once its size
    // is 1 or less stays too big.
    while ((text.width() > box.width() * xScale || text.height() > box.height() * yScale) && text.fontSize() > 1)
        text.setFontSize(text.fontSize() - 1);
}

void fitImage(ui::DisplayObject& picture, QSizeF box, bool allowEnlarging)
{
    // A 200 by 100 picture in a 100 by 100 box becomes 100 by 50. Comparing widths is enough to
    // detect enlarging, since the proportions are kept.
    const QSizeF fitted = picture.size().scaled(box, Qt::KeepAspectRatio);
    if (!picture.size().isEmpty() && (allowEnlarging || fitted.width() <= picture.width()))
        picture.setSize(fitted);
}

double scaleImageByWidthHeight(const ui::DisplayObject& object, QSizeF box)
{
    return std::min(box.width() / object.contentWidth(), box.height() / object.contentHeight());
}

double scaleImageByWidthHeightMin(const ui::DisplayObject& object, QSizeF box)
{
    // Object over box, the other way round from scaleImageByWidthHeight, but not its reciprocal:
    // 200 by 100 against 100 by 100 gives 1 here and 0.5 there.
    return std::min(object.contentWidth() / box.width(), object.contentHeight() / box.height());
}

} // namespace kormela::func
