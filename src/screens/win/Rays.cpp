/*
 * Stacks scaled pictures around an optional centrepiece and keeps them moving with endless
 * transitions. The constructor builds the whole stack at alpha 0, and `show` makes it visible and
 * starts the motion. Each layer's final scale and alpha are set while building, because the
 * transitions take their targets from them.
 */
#include "screens/win/Rays.h"

#include "engine/Display.h"
#include "engine/display/Canvas.h"

namespace kormela::win {
namespace {

constexpr double SEED_SCALE = 0.01;
constexpr Milliseconds GROW_TIME = 500ms;
constexpr Milliseconds PULSE_TIME = 4s;

// Sets the easing and the endless repetition itself, so callers give only the time and the values
// to reach.
void loop(ui::DisplayObject& layer, ui::Transition thereAndBack)
{
    thereAndBack.easing = ui::Easing::ContinuousLoop;
    thereAndBack.iterations = ui::FOREVER;
    layer.transitionTo(std::move(thereAndBack));
}

void growAndPulse(ui::DisplayObject& layer, double factor)
{
    // Computed before the growth begins, while the layer has its full scale: 1.5 * 0.7 makes the
    // first rays pulse towards 1.05.
    const auto pulse = [&layer, scale = layer.xScale() * factor] {
        loop(layer, {.time = PULSE_TIME, .xScale = scale, .yScale = scale});
    };
    layer.transitionFrom({.time = GROW_TIME, .xScale = SEED_SCALE, .yScale = SEED_SCALE, .onComplete = pulse});
}

void shimmer(ui::DisplayObject& layer, double factor, Milliseconds time)
{
    loop(layer, {.time = time, .alpha = layer.alpha() * factor});
}

void turn(ui::DisplayObject& layer, Milliseconds time)
{
    // A full turn ends looking as it began, so the repetition shows no jump.
    layer.transitionTo({.time = time, .iterations = ui::FOREVER, .rotation = 360});
}

} // namespace

// Members are initialised in the order of their declaration, so the header decides which layer is
// added first.
Rays::Rays(ui::Stage& stage, ui::DisplayObject* item, const Options& options)
    : Group(stage), sacredness_(addLayer(u"sacredness"_qs, options.backFlashAlpha, 1.5)),
      rays1_(addLayer(u"rays"_qs, 0.15, 1.5)), rays2_(addLayer(u"rays"_qs, 0.15, 1.4)), item_(item)
{
    sacredness_.setFilter(ui::Duotone{.dark = options.colorSacred, .light = WHITE.withAlpha(0.1)});
    if (item_) {
        insert(*item_);
        item_->setPlace({});
    }
    // Added after the centrepiece, and so drawn over it.
    addLayer(u"hotspot"_qs, 0.1, 1);
    setPosition(ScreenGeometry::center);
    setScale(SCALE);
    setAlpha(0);
}

void Rays::show()
{
    setAlpha(1);
    if (item_)
        item_->transitionFrom(
            {.time = 3s, .delay = 500ms, .easing = ui::Easing::OutBack, .xScale = SEED_SCALE, .yScale = SEED_SCALE});

    // Scale, rotation and alpha are separate properties, so the three transitions can run on one
    // layer together.
    growAndPulse(rays1_, 0.7);
    turn(rays1_, 60s);
    shimmer(rays1_, 2, 2s);

    growAndPulse(rays2_, 0.7);
    turn(rays2_, 100s);
    shimmer(rays2_, 1.5, 3s);

    growAndPulse(sacredness_, 1.3);
    shimmer(sacredness_, 0.8, 2500ms);
}

void Rays::paintContent(const ui::Canvas& canvas)
{
    // The pictures are transparent at their edges, and smoothing those would only send them down a slower path.
    canvas.painter.setRenderHint(QPainter::Antialiasing, false);
    Group::paintContent(canvas);
    canvas.painter.setRenderHint(QPainter::Antialiasing);
}

ui::Image& Rays::addLayer(const QString& name, double alpha, double scale)
{
    ui::Image& layer = addImage({}, u"Libs/Rays/Images/%1.png"_qs.arg(name));
    layer.setAlpha(alpha);
    layer.setScale(scale);
    return layer;
}

} // namespace kormela::win
