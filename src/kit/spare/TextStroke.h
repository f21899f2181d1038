/// A text with an outline one unit wide, made of four shifted copies behind it.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"

#include <vector>

namespace kormela::spare {

class TextStroke final : public ui::Group {
public:
    struct Options {
        QString text;
        double x = 0;
        double y = 0;
        /// Its colour is not used.
        ui::TextStyle style;
    };

    static TextStroke& create(Color textColor, Color outlineColor, const Options& options, ui::Group& parent);
    TextStroke(ui::Stage& stage, Color textColor, Color outlineColor, const Options& options);

    void setText(const QString& text);
    /// That of the text alone, so that the anchor places the text and all its copies alike.
    QRectF localBounds() const override { return text_->bounds(); }

private:
    std::vector<ui::Text*> shadows_;
    ui::Text* text_ = nullptr;
};

} // namespace kormela::spare
