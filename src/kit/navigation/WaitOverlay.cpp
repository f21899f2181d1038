#include "kit/navigation/WaitOverlay.h"

#include "engine/Display.h"
#include "platform/Clock.h"

namespace kormela {

void WaitOverlay::create(const WaitParams& params)
{
    constexpr Milliseconds DELAY = 300ms;

    view().addBackdrop(BLACK.withAlpha(0.6));
    view().addText(ScreenGeometry::center, u"Загрузка"_qs,
                   {.font = ui::SYSTEM_FONT_BOLD, .size = 32, .align = ui::Align::Center});

    // The listener is not tied to the overlay: the way back must go on even if another overlay takes this one's place.
    if (params.listener)
        stage().clock().after(params.owner, DELAY, params.listener);
    stage().clock().after(*this, DELAY, [this] { closeOverlay(ui::fade()); });
}

} // namespace kormela
