/// Measures a control for a tutorial step.
#pragma once

#include "kit/tutorial/TutorialItem.h"

namespace kormela::ui {
class DisplayObject;
}

namespace kormela::AdapterTutorialCoordinates {

/// Where the object is on the screen. The groups that it lies in are allowed for: the caller adds no offset.
TutorialCoordinates create(const ui::DisplayObject& object);

} // namespace kormela::AdapterTutorialCoordinates
