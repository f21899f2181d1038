/*
 * Shifts an object's content bounds by the screen's origin, so that the visible top-left corner
 * counts as zero, and answers centre and size.
 */
#include "kit/tutorial/AdapterTutorialCoordinates.h"

#include "engine/Stage.h"
#include "engine/display/DisplayObject.h"

namespace kormela::AdapterTutorialCoordinates {

TutorialCoordinates create(const ui::DisplayObject& object)
{
    const QRectF box = object.contentBounds().translated(-object.stage().screen().origin());
    return {box.center().x(), box.center().y(), box.width(), box.height()};
}

} // namespace kormela::AdapterTutorialCoordinates
