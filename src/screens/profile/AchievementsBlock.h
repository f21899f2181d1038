/// A tile of the profile's statistics.
#pragma once

#include "base/Constants.h"
#include "engine/display/Group.h"

#include <optional>
#include <vector>

namespace kormela::profile {

/// Its origin is the tile's centre. What is added to it moves and hides with it.
class AchievementsBlock : public ui::Group {
public:
    static constexpr QSizeF DEFAULT_SIZE{CONTENT_WIDTH * 0.44, CONTENT_WIDTH * 0.2};

    struct Label {
        /// A resource picture; none when empty.
        QString image;
        double xOffset = 0;
        double yOffset = 0;
        /// The picture's height as a share of the tile's.
        double scaleValue = 1;
    };

    struct Options {
        QSizeF size = DEFAULT_SIZE;
        double radius = 5;
        /// In place of the background picture.
        std::optional<Color> blockBackgroundColor;
        QString backgroundImage = u"Images/Profile/ahivement_button.png"_qs;
        Label label;
    };

    AchievementsBlock(ui::Stage& stage, const Options& options);

    ui::Text& addObject(ui::Text& text, bool isEditable);
    /// In the order in which they were added.
    const std::vector<ui::Text*>& getEditableObjects() const { return editable_; }

    void hide() { setAlpha(0); }
    void show() { setAlpha(1); }
    void setPos(double xOffset, double yOffset) { setPosition(position() + QPointF(xOffset, yOffset)); }

private:
    std::vector<ui::Text*> editable_;
};

} // namespace kormela::profile
