/// What buttons and switches share: following one touch from its press to its release.
#pragma once

#include "engine/display/Group.h"

namespace kormela::ui {

/// It takes only touches that begin on it, and gives a touch that turns into a drag to the list that it lies in.
class Pressable : public Group {
public:
    Pressable(Stage& stage, QSizeF size);

    /// A disabled one still consumes touches.
    void setEnabled(bool isEnabled);
    bool isEnabled() const { return isEnabled_; }

    /// The origin of its children is its top-left corner.
    QRectF localBounds() const override { return {{}, size_}; }

protected:
    bool hitTest(QPointF point, std::vector<DisplayObject*>& hits) override;

    virtual void showPressed(bool) {}
    /// A touch that ends away from the object comes as `Cancelled`.
    virtual void onPress(const TouchEvent& event) = 0;

private:
    bool onTouch(TouchEvent event);
    bool handOverDrag(const TouchEvent& event);

    QSizeF size_;
    bool isEnabled_ = true;
    int touchId_ = 0;
};

} // namespace kormela::ui
