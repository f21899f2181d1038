/// What the bars and the spinner offer on top of the display object that each of them is.
#pragma once

#include "engine/display/DisplayObject.h"

#include <concepts>

namespace kormela::spare {

template <std::derived_from<ui::DisplayObject> View>
class Widget : public View {
public:
    using View::View;

    /// As it is on the screen.
    double getWidth() const { return this->contentWidth(); }
    double getHeight() const { return this->contentHeight(); }
    void destroy() { this->removeSelf(); }
};

} // namespace kormela::spare
