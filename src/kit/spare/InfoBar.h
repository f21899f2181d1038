/// A strip with a text on the left and a tappable icon on the right.
#pragma once

#include "engine/Fonts.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "kit/spare/Widget.h"

#include <optional>

namespace kormela::spare {

class InfoBar final : public Widget<ui::Container> {
public:
    struct Options {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        QString text;
        QString font = ui::SYSTEM_FONT;
        /// A third of the height by default.
        std::optional<double> fontSize;
        Color fontColor = WHITE;
        /// Of the icon.
        ui::ImageSheet sheet;
        int frame = 1;
        Color backgroundColor = BLACK;
        /// Gets the touches on the icon.
        ui::TouchListener onEvent;
    };

    InfoBar(ui::Stage& stage, const Options& options);
};

} // namespace kormela::spare
