/// A group of any length that is costly to paint: while it scrolls, only the strip that comes into view is painted.
#pragma once

#include "engine/display/CachedLayer.h"
#include "engine/display/Group.h"

namespace kormela::ui {

class ScrollingGroup final : public Group {
public:
    explicit ScrollingGroup(Stage& stage);

private:
    void paintContent(const Canvas& canvas) override;
    QRectF collectInnerDamage() override;

    CachedLayer window_;
};

} // namespace kormela::ui
