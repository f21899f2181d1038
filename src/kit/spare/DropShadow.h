/// The blurred shadow of one object, which lies beside it in its group. `ShadowCreator` hands it out.
#pragma once

#include "base/Lifetime.h"

#include <QPointF>

namespace kormela::ui {
class DisplayObject;
}

namespace kormela::spare {

/// It lives as long as its object. While there is no shadow to see, the operations do nothing.
class DropShadow {
public:
    /// Null while shadows are switched off or the application is suspended.
    ui::DisplayObject* shadow() const { return shadow_.get(); }

    /// Also brings the shadow to where the object is now.
    void setShadowOffset(double dx = 0, double dy = 0);
    void shadowToBack();
    void shadowToFront();
    void setShadowAlpha(double alpha);

private:
    friend class ShadowCreator;

    explicit DropShadow(ui::DisplayObject& object) : object_(object) {}

    /// Replaces the shadow, and brings the object to the front with the shadow just behind it.
    void cast();
    void erase();
    void place();

    ui::DisplayObject& object_;
    Ref<ui::DisplayObject> shadow_;
    QPointF offset_;
    /// Of the Gaussian blur, in pixels.
    double blurSize_ = 0;
    double sigma_ = 0;
};

} // namespace kormela::spare
