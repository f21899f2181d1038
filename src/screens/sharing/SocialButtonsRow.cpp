/*
 * Lays out one button for each given entry and binds its channel to the shared release handler.
 */
#include "screens/sharing/SocialButtonsRow.h"

#include "engine/widgets/Button.h"

namespace kormela::sharing {

SocialButtonsRow::SocialButtonsRow(ui::Stage& stage, const Options& options) : Group(stage)
{
    setAnchorChildren(true);
    // The number of buttons already added gives the next position: with a side of 40 and a gap of
    // 10, the third starts at 2 * 50 = 100.
    for (const SocialButton& button : options.buttons)
        addWidget<ui::Button>({numChildren() * (options.side + options.gap), 0},
                              {.id = button.id,
                               .size = {options.side, options.side},
                               .defaultFile = button.defaultFile,
                               .overFile = button.overFile,
                               .onRelease = std::bind_front(options.onRelease, button.channel)});
}

} // namespace kormela::sharing
