/*
 * Builds the outlined text as layers of one group, the outline's copies first and the text itself
 * last, and hands each later change of wording to all of them.
 */
#include "kit/spare/TextStroke.h"

namespace kormela::spare {
namespace {

constexpr QPointF OUTLINE_OFFSETS[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

} // namespace

TextStroke& TextStroke::create(Color textColor, Color outlineColor, const Options& options, ui::Group& parent)
{
    return parent.add<TextStroke>(textColor, outlineColor, options);
}

TextStroke::TextStroke(ui::Stage& stage, Color textColor, Color outlineColor, const Options& options) : Group(stage)
{
    const auto addLayer = [&](QPointF offset, Color color) {
        ui::Text& layer = addText(offset, options.text, options.style);
        layer.setColor(color);
        return &layer;
    };
    for (const QPointF offset : OUTLINE_OFFSETS)
        shadows_.push_back(addLayer(offset, outlineColor));
    // Added last, so it is drawn over the copies. localBounds() dereferences it, so nothing may
    // ask for the group's bounds earlier.
    text_ = addLayer({}, textColor);
    setPosition({options.x, options.y});
    setAnchorChildren(true);
}

void TextStroke::setText(const QString& text)
{
    for (ui::Text* copy : shadows_)
        copy->setText(text);
    text_->setText(text);
}

} // namespace kormela::spare
