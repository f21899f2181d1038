/*
 * Plays finger movements into the stage's touches and lets time pass between them, and lists the
 * texts and pictures that are shown. Taps by name look the name up in such a list and press the
 * centre of the match, while drags and pinches share one routine that moves the fingers in step.
 * The touch gestures end with a wait of one step after the release, so that the game can respond
 * before the caller goes on.
 */
#include "drive/Gestures.h"

#include "base/Error.h"
#include "engine/Display.h"
#include "engine/widgets/TextBox.h"
#include "platform/EventLoop.h"

#include <algorithm>

namespace kormela {
namespace {

constexpr Milliseconds STEP_TIME = 16ms;
// A movement takes 16 steps of 16 ms, which is 256 ms from start to end.
constexpr int STEPS = 16;

bool has(const std::vector<Sighting>& sightings, const QString& name)
{
    return std::ranges::find(sightings, name, &Sighting::name) != sightings.end();
}

} // namespace

void Gestures::hold(QPointF point, Milliseconds duration)
{
    stage().touches().press(0, point);
    wait(duration);
    stage().touches().release(0, point);
    wait(STEP_TIME);
}

void Gestures::drag(QPointF from, QPointF to, Milliseconds rest)
{
    moveFingers({{from, to}}, rest);
}

void Gestures::pinch(QPointF center, double factor)
{
    // Fingers that close start far apart, and fingers that spread start close together.
    const QPointF reach(factor < 1 ? 80 : 30, 0);
    // Factor 2 takes the fingers from 30 to 60 units either side of the centre, and factor 0.5
    // from 80 to 40.
    moveFingers({{center - reach, center - reach * factor}, {center + reach, center + reach * factor}}, 0ms);
}

void Gestures::turnWheel(QPointF point, double steps)
{
    stage().touches().turnWheel({point, steps});
    wait(STEP_TIME);
}

void Gestures::tapText(const QString& text)
{
    tapTopmost(texts(), text);
}

void Gestures::tapImage(const QString& name)
{
    tapTopmost(images(), name);
}

void Gestures::type(const QString& text)
{
    ui::TextBox* box = stage().keyboardFocus();
    if (!box)
        throw Error(u"no text box has the focus"_qs);
    stage().loop().dispatch([&] { box->type(text); });
}

std::vector<Sighting> Gestures::texts()
{
    std::vector<Sighting> found;
    stage().forEachShown([&](const ui::DisplayObject& object, const QRectF& box) {
        if (const auto* text = dynamic_cast<const ui::Text*>(&object); text && !text->text().isEmpty())
            found.push_back({text->text(), box.center()});
    });
    return found;
}

std::vector<Sighting> Gestures::images()
{
    std::vector<Sighting> found;
    stage().forEachShown([&](const ui::DisplayObject& object, const QRectF& box) {
        const auto* shape = dynamic_cast<const ui::Shape*>(&object);
        // A failed cast leaves the picture null too, so objects without a picture drop out here.
        if (const ui::Picture* picture = shape ? shape->picture() : nullptr; picture && picture->isValid())
            found.push_back({picture->name, box.center()});
    });
    return found;
}

bool Gestures::seesText(const QString& text)
{
    return has(texts(), text);
}

bool Gestures::seesImage(const QString& name)
{
    return has(images(), name);
}

void Gestures::tapTopmost(const std::vector<Sighting>& sightings, const QString& name)
{
    // The lists run back to front, so the search starts at the end to find the front one among
    // equals.
    const auto found =
        std::find_if(sightings.rbegin(), sightings.rend(), [&](const Sighting& seen) { return seen.name == name; });
    if (found == sightings.rend())
        throw Error(u"\"%1\" is not on the screen"_qs.arg(name));
    tap(found->center);
}

void Gestures::moveFingers(const std::vector<std::pair<QPointF, QPointF>>& paths, Milliseconds rest)
{
    // Finger numbers follow the order of the paths, so a finger keeps its number from press to
    // release. On a path from x 100 to 200 it is at 125 after step 4 of 16.
    const auto withEachFinger = [&](void (ui::Touches::*action)(int, QPointF), double progress) {
        int finger = 0;
        for (const auto& [from, to] : paths)
            (stage().touches().*action)(finger++, from + (to - from) * progress);
    };
    withEachFinger(&ui::Touches::press, 0);
    for (int step = 1; step <= STEPS; ++step) {
        withEachFinger(&ui::Touches::move, static_cast<double>(step) / STEPS);
        wait(STEP_TIME);
    }
    wait(rest);
    withEachFinger(&ui::Touches::release, 1);
    wait(STEP_TIME);
}

} // namespace kormela
