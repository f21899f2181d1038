/// A wheel of equal sectors with weighted chances, which always stops with the drawn sector at the top.
#pragma once

#include "base/Signal.h"
#include "engine/display/Group.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kormela::wheel {

/// Its origin is the wheel's centre.
class WheelFortune final : public ui::Group {
public:
    struct Item {
        QString textObject;
        QString subtextObject;
        /// The copies of the two texts that light up when the sector wins.
        ui::Text* winTextObject = nullptr;
        ui::Text* winSubtextObject = nullptr;
        QString tag;
        int value = 0;
        /// The sector wins when the drawn number is in this range, ends included.
        int startRangeWeight = 0;
        int endRangeWeight = 0;
        /// Clockwise, from 1.
        int index = 0;
    };

    struct ItemParams {
        int weight = 1;
        QString tag;
        int value = 0;
        Color color = BLACK;
        Color color_over = BLACK;
    };

    struct Options {
        /// It has a sector centred straight up.
        QString imageWheel;
        QString imageWheelCenter;
        QString imageWinSector;
        QString font;
        int countItems = 1;
        /// From the centre to the top edge of a text, and to the middle of a subtext.
        double offsetYText = 0;
        double offsetYSubtext = 0;
        double textSize = 32;
        double subtextSize = 12;
        double subtextRotation = 0;
        double size = 310;
        double centerScaleX = 0.45;
        double centerScaleY = 0.45;
        double winSectorScale = 0.498;
        double winSectorOffsetX = 0;
        double winSectorOffsetY = 0;
        /// The wheel takes a swipe, and spins without winding up.
        bool fingerTwist = false;
        /// Told the drawn sector when the wheel stops.
        std::function<void(const Item&)> listener;
    };

    WheelFortune(ui::Stage& stage, Options options);

    void addTextItem(const QString& text, const QString& subtext, const ItemParams& params);
    /// Draws a sector and spins to it. Raises `Error` while no sector has a weight.
    void twist();
    /// Stops the spin where it is, and the pulsing of the texts.
    void stop();

    /// A downward stroke over the right half. The receiver starts the spin.
    Signal<> twistAsked;
    /// The highlighted sector was tapped.
    Signal<> pickupAsked;

private:
    double sectorAngle() const;
    void onWheelTouch(const ui::TouchEvent& event);
    std::size_t draw() const;
    void turnBy(double degrees, Milliseconds time, ui::Easing easing, std::function<void()> then);
    void spin();
    void finishSpin();
    const Item& selected() const;
    void selectSector();
    void offerPickup(ui::Image& sector);

    Options options_;
    ui::Group& wheel_;
    ui::Image& wheelImage_;
    std::vector<Item> items_;
    int sumWeight_ = 0;
    /// A position in `items_`.
    std::optional<std::size_t> selectedIndex_;
    Handle swipe_;
};

} // namespace kormela::wheel
