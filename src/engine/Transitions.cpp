/*
 * Moves properties of display objects, or reports progress to a listener, over time. `start` lists
 * an animation and calls `begin`, at once or from a timer after the delay; `begin` notes the time
 * and the starting values and asks for a frame. From then on `advance` steps it once per call,
 * drops what is over or has lost its owner, and answers whether a begun one remains.
 */
#include "engine/Transitions.h"

#include "engine/Stage.h"
#include "engine/display/DisplayObject.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

#include <QEasingCurve>

#include <cmath>

namespace kormela::ui {
namespace {

// One row links an optional field of `Transition` to the getter and setter it drives; a field
// without a row would be ignored.
struct Property {
    std::optional<double> Transition::*target;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&Transition::x, &DisplayObject::x, &DisplayObject::setX},
    {&Transition::y, &DisplayObject::y, &DisplayObject::setY},
    {&Transition::xScale, &DisplayObject::xScale, &DisplayObject::setXScale},
    {&Transition::yScale, &DisplayObject::yScale, &DisplayObject::setYScale},
    {&Transition::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&Transition::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&Transition::anchorX, &DisplayObject::anchorX, &DisplayObject::setAnchorX},
    {&Transition::anchorY, &DisplayObject::anchorY, &DisplayObject::setAnchorY},
    {&Transition::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&Transition::height, &DisplayObject::height, &DisplayObject::setHeight},
};

double ease(Easing easing, double progress)
{
    const auto along = [progress](QEasingCurve::Type type) { return QEasingCurve(type).valueForProgress(progress); };
    switch (easing) {
    case Easing::InQuad:
        return along(QEasingCurve::InQuad);
    case Easing::OutQuad:
        return along(QEasingCurve::OutQuad);
    case Easing::InOutQuad:
        return along(QEasingCurve::InOutQuad);
    case Easing::OutCubic:
        return along(QEasingCurve::OutCubic);
    case Easing::OutQuint:
        return along(QEasingCurve::OutQuint);
    case Easing::InBack:
        return along(QEasingCurve::InBack);
    case Easing::OutBack:
        return along(QEasingCurve::OutBack);
    case Easing::InOutBack:
        return along(QEasingCurve::InOutBack);
    case Easing::ContinuousLoop:
        // Rises to 1 halfway and falls back: progress 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0,
        // so the object ends where it started.
        return 1 - std::abs(2 * progress - 1);
    case Easing::Linear:
        break;
    }
    return progress;
}

} // namespace

struct Transitions::Animation : Operation {
    Owner owner;
    Transition transition;
    /// Either an object whose properties move, or a listener.
    DisplayObject* object = nullptr;
    std::function<void(double)> onProgress;
    Transition origin;
    /// Nothing during the delay.
    std::optional<Milliseconds> startedAt;

    bool isLive() const { return !isOver() && owner.isAlive(); }

    // From 100 to 200, a progress of 0.25 sets 125. `std::lerp` also goes past its ends, which the
    // Back easings need for their overshoot.
    void apply(double progress)
    {
        if (!object)
            return onProgress(progress);
        for (const auto& [target, get, set] : PROPERTIES)
            if (const auto& end = transition.*target)
                (object->*set)(std::lerp((origin.*target).value_or(0), *end, progress));
    }
};

Handle Transitions::to(DisplayObject& object, Transition transition)
{
    const auto animation = std::make_shared<Animation>();
    animation->owner = object;
    animation->object = &object;
    animation->transition = std::move(transition);
    return start(animation);
}

Handle Transitions::from(DisplayObject& object, Transition transition)
{
    // Swaps the given value with the present one: with the object at x 50 and a given 0, the
    // object jumps to 0 and the target becomes 50. This happens before any delay.
    for (const auto& [target, get, set] : PROPERTIES)
        if (auto& value = transition.*target)
            (object.*set)(std::exchange(*value, (object.*get)()));
    return to(object, std::move(transition));
}

Handle Transitions::animate(Owner owner, Transition timing, std::function<void(double)> onProgress)
{
    const auto animation = std::make_shared<Animation>();
    animation->owner = std::move(owner);
    animation->onProgress = std::move(onProgress);
    animation->transition = std::move(timing);
    return start(animation);
}

void Transitions::cancel(const DisplayObject& object)
{
    for (const auto& animation : animations_)
        if (animation->object == &object)
            animation->cancel();
}

bool Transitions::advance()
{
    // A copy, because a callback may start transitions and so grow the list; those get their first
    // step in a later call.
    for (const auto& animation : std::vector(animations_))
        if (animation->isLive() && animation->startedAt)
            stage_.loop().dispatch([&] { step(*animation); });

    std::erase_if(animations_, [](const auto& animation) { return !animation->isLive(); });
    // Animations still in their delay do not count, as `begin` asks for a frame itself.
    return std::ranges::any_of(animations_, [](const auto& animation) { return animation->startedAt.has_value(); });
}

Handle Transitions::start(const std::shared_ptr<Animation>& animation)
{
    animations_.push_back(animation);
    if (animation->transition.delay > 0ms) {
        // Waiting on a timer lets the frames rest during the delay.
        stage_.clock().after(animation->owner, animation->transition.delay, [this, animation] {
            if (animation->isLive())
                begin(*animation);
        });
    } else if (animation->isLive()) {
        begin(*animation);
    }
    return Handle(animation);
}

void Transitions::begin(Animation& animation)
{
    animation.startedAt = stage_.clock().uptime();
    if (animation.object)
        for (const auto& [target, get, set] : PROPERTIES)
            if (animation.transition.*target)
                animation.origin.*target = (animation.object->*get)();
    // Without a duration the end values are set now, but completion is left to `step`, which keeps
    // `onComplete` out of the starting call.
    if (animation.transition.time <= 0ms)
        animation.apply(ease(animation.transition.easing, 1));
    stage_.requestFrame();
}

void Transitions::step(Animation& animation) const
{
    const Transition& timing = animation.transition;
    const Milliseconds elapsed = stage_.clock().uptime() - animation.startedAt.value_or(0ms);
    // Two iterations of 500 ms end at 1000 ms; at 700 ms the remainder of 200 gives progress 0.4.
    // A time of zero counts as complete even with `FOREVER`, which keeps a zero divisor out of the
    // line below.
    const bool isComplete =
        timing.time <= 0ms || (timing.iterations != FOREVER && elapsed >= timing.time * timing.iterations);
    if (!isComplete) {
        const double progress = static_cast<double>((elapsed % timing.time).count()) / timing.time.count();
        return animation.apply(ease(timing.easing, progress));
    }

    // Finished before the last values are set and `onComplete` runs, so that neither finds the
    // animation still live.
    animation.finish();
    if (timing.time > 0ms)
        animation.apply(ease(timing.easing, 1));
    // Setting the last values can run a listener that ends the owner, hence the second look.
    if (timing.onComplete && animation.owner.isAlive())
        timing.onComplete();
}

} // namespace kormela::ui
