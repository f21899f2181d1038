/// The scenes in which the player gets more hints.
#pragma once

#include "engine/scenes/Navigator.h"

namespace kormela {

struct ShopParams {
    /// Where the shop was opened from.
    QString source = u"unknown"_qs;
    bool isTutorial = false;
};

struct QuickBuyParams {
    QString title = u"title"_qs;
    QString message = u"message"_qs;
    /// The scene to return to; it must be given.
    QString scene;
};

namespace routes {
inline constexpr ui::Route<ShopParams> shop{"shop"};
inline constexpr ui::Route<QuickBuyParams> quickBuy{"quickBuy"};
inline constexpr ui::Route<> howToBuy1{"howToBuy-1"};
inline constexpr ui::Route<> howToBuy2{"howToBuy-2"};
inline constexpr ui::Route<> wheelFortuneOverlay{"wheelFortuneOverlay"};
} // namespace routes

} // namespace kormela
