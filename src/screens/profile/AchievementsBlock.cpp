/*
 * Draws a statistics tile as a rounded rectangle with an optional label picture, and remembers
 * which of its texts may be changed later.
 */
#include "screens/profile/AchievementsBlock.h"

#include "engine/Display.h"

namespace kormela::profile {

AchievementsBlock::AchievementsBlock(ui::Stage& stage, const Options& options) : Group(stage)
{
    ui::Rect& tile = addRoundedRect({}, options.size, options.radius, options.blockBackgroundColor.value_or(WHITE));
    // A given colour replaces the picture; otherwise the rectangle starts out white and the
    // picture fills it.
    if (!options.blockBackgroundColor)
        tile.setFillPicture(resource(options.backgroundImage));
    if (const Label& label = options.label; !label.image.isEmpty())
        addImage({label.xOffset, label.yOffset}, label.image).fitHeight(options.size.height() * label.scaleValue);
}

ui::Text& AchievementsBlock::addObject(ui::Text& text, bool isEditable)
{
    // A text that was created on this tile is already its child and must not be inserted again.
    if (text.parent() != this)
        insert(text);
    if (isEditable)
        editable_.push_back(&text);
    return text;
}

} // namespace kormela::profile
