/*
 * Shows the time left as three pairs of number and unit, and repaints them on a clock that calls
 * tick() every second. The constructor paints the starting value itself, so nothing is blank
 * before the first tick.
 */
#include "screens/shop/Timer.h"

#include "base/Text.h"
#include "engine/Display.h"
#include "platform/Clock.h"

#include <utility>

namespace kormela::shop {
namespace {

constexpr double UNIT_SCALE = 0.7;
constexpr double GAP = 8;
const std::array UNITS{u"ч."_qs, u"м."_qs, u"с."_qs};

} // namespace

Timer::Timer(ui::Stage& stage, Options options)
    : Group(stage), listener_(std::move(options.listener)), secondsRemaining_(options.seconds)
{
    const auto addPart = [&](const QString& text, const QString& font, double size) {
        return &addText({0, 0, ui::BOTTOM_LEFT}, text, {.font = font, .size = size, .color = options.color});
    };
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i] = {addPart({}, options.fontNum, options.fontSize),
                      addPart(UNITS[i], options.fontText, options.fontSize * UNIT_SCALE)};
    showRemaining();
    handleTimer_ = stage.clock().every(*this, 1s, [this] { tick(); });
}

// Paints first and lowers afterwards. From 1 second, the first tick paints 1 and reports 0, the
// second paints 0, stops the clock and reports -1.
void Timer::tick()
{
    showRemaining();
    if (--secondsRemaining_ < 0s)
        cancelTimer();
    if (listener_)
        listener_(secondsRemaining_);
}

void Timer::showRemaining()
{
    // 3725 seconds give 1, 2 and 5. Hours are not wrapped into days: 90000 seconds show 25.
    const std::array numbers{secondsRemaining_ / 1h, secondsRemaining_ % 1h / 1min, secondsRemaining_ % 1min / 1s};
    double left = 0;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Each part starts where the one before ends, so the text must be set before its bounds
        // are read.
        const auto [number, unit] = fields_[i];
        number->setText(twoDigits(numbers[i]));
        number->setX(left);
        unit->setX(number->bounds().right());
        left = unit->bounds().right() + GAP;
    }
}

} // namespace kormela::shop
