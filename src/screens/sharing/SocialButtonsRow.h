/// A row of square buttons, one for each share channel.
#pragma once

#include "engine/display/Group.h"
#include "screens/sharing/SocialButtonsList.h"

#include <functional>
#include <span>

namespace kormela::sharing {

/// It is anchored by its box.
class SocialButtonsRow : public ui::Group {
public:
    struct Options {
        std::span<const SocialButton> buttons;
        double side = 0;
        double gap = 0;
        std::function<void(ShareChannel)> onRelease;
    };

    SocialButtonsRow(ui::Stage& stage, const Options& options);
};

} // namespace kormela::sharing
