/*
 * Draws the winner before the wheel moves and then turns the wheel so that this sector ends at the
 * top. addTextItem() must have filled the sectors before twist() is called. From there each step
 * starts the next when its transition ends: spin(), finishSpin(), selectSector() and
 * offerPickup(). The chosen position in items_ is what they share. The wheel only signals a swipe
 * or a tap on the prize, and its owner decides what follows.
 */
#include "screens/wheel/WheelFortune.h"

#include "base/Error.h"
#include "engine/Display.h"
#include "platform/Clock.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace kormela::wheel {
namespace {

constexpr double FULL_TURN = 360;
constexpr int MAIN_TURNS = 5;
constexpr Milliseconds WIND_UP_TIME = 1700ms;
constexpr Milliseconds MAIN_TURN_TIME = 2700ms;
constexpr Milliseconds RUN_OUT_TIME = 3500ms;
constexpr double CENTER_RAISE = 10;

// Runs until the object's transitions are cancelled, which stop() does for the texts.
void pulse(ui::DisplayObject& object)
{
    object.transitionTo(
        {.time = 1500ms, .easing = ui::Easing::ContinuousLoop, .iterations = ui::FOREVER, .alpha = 0.5});
}

} // namespace

// wheelImage_ is built from wheel_ and options_, so those two must stay declared before it.
WheelFortune::WheelFortune(ui::Stage& stage, Options options)
    : Group(stage), options_(std::move(options)), wheel_(addGroup()),
      wheelImage_(wheel_.addImage({}, options_.imageWheel, QSizeF(options_.size, options_.size)))
{
    // Half a sector of turn puts an edge at the top instead of a sector's middle. With 8 sectors
    // the first then covers 0 to 45 degrees.
    wheelImage_.setRotation(sectorAngle() / 2);
    // The centre is added outside the turning group, so it stands still.
    addImage({0, -CENTER_RAISE}, options_.imageWheelCenter).setScale(options_.centerScaleX, options_.centerScaleY);
    if (options_.fingerTwist) {
        swipe_ = wheel_.addTouchListener([this](const ui::TouchEvent& event) {
            onWheelTouch(event);
            return false;
        });
    }
}

void WheelFortune::addTextItem(const QString& text, const QString& subtext, const ItemParams& params)
{
    const int index = static_cast<int>(items_.size()) + 1;
    ui::Group& sector = wheel_.addGroup();
    sector.setRotation(index * sectorAngle() - sectorAngle() / 2);

    const auto addTexts = [&](Color color, double alpha) {
        ui::TextStyle style{
            .font = options_.font, .size = options_.textSize, .color = color, .align = ui::Align::Center};
        ui::Text& large = sector.addText({0, -options_.offsetYText, ui::TOP}, text, style);
        style.size = options_.subtextSize;
        ui::Text& small = sector.addText({0, -options_.offsetYSubtext}, subtext, style);
        small.setRotation(options_.subtextRotation);
        large.setAlpha(alpha);
        small.setAlpha(alpha);
        return std::pair(&large, &small);
    };
    addTexts(params.color, 1);
    // The second pair lies over the first, invisible until selectSector() fades it in.
    const auto [winText, winSubtext] = addTexts(params.color_over, 0);

    // The ranges follow each other without gaps. Weights 1, 3 and 2 give 1 to 1, 2 to 4 and 5 to
    // 6. A weight of 0 gives an end below the start, so that sector never wins.
    items_.push_back({.textObject = text,
                      .subtextObject = subtext,
                      .winTextObject = winText,
                      .winSubtextObject = winSubtext,
                      .tag = params.tag,
                      .value = params.value,
                      .startRangeWeight = sumWeight_ + 1,
                      .endRangeWeight = sumWeight_ + params.weight,
                      .index = index});
    sumWeight_ += params.weight;
}

void WheelFortune::twist()
{
    // Drawing comes first because it can throw, and then the swipe and the wheel are still
    // untouched.
    selectedIndex_ = draw();
    swipe_.cancel();
    wheel_.cancelTransitions();
    // spin() reckons its angle from zero, so what an earlier spin left has to go.
    wheel_.setRotation(0);
    if (options_.fingerTwist)
        spin();
    else
        turnBy(FULL_TURN, WIND_UP_TIME, ui::Easing::InBack, [this] { spin(); });
}

void WheelFortune::stop()
{
    wheel_.cancelTransitions();
    // Before the first draw there are no winning texts to calm.
    if (!selectedIndex_)
        return;
    items_[*selectedIndex_].winTextObject->cancelTransitions();
    items_[*selectedIndex_].winSubtextObject->cancelTransitions();
}

double WheelFortune::sectorAngle() const
{
    return FULL_TURN / options_.countItems;
}

void WheelFortune::onWheelTouch(const ui::TouchEvent& event)
{
    if (event.phase != ui::TouchPhase::Moved || event.x <= options_.size / 2 ||
        event.y - event.yStart <= options_.size / 4)
        return;
    // A stroke goes on sending moves, and without this each of them would ask for another spin.
    swipe_.cancel();
    twistAsked.emit();
}

std::size_t WheelFortune::draw() const
{
    if (sumWeight_ < 1)
        throw Error(u"the wheel has no sector that can win"_qs);
    QRandomGenerator generator(static_cast<quint32>(stage().clock().unixTime()));
    // The upper bound is excluded, so the number runs from 1 to the sum of the weights and falls
    // into one sector's range. With the weights 1, 3 and 2, a 4 picks the second sector.
    const int number = generator.bounded(1, sumWeight_ + 1);
    const auto holdsNumber = [number](const Item& item) {
        return item.startRangeWeight <= number && number <= item.endRangeWeight;
    };
    return std::ranges::find_if(items_, holdsNumber) - items_.begin();
}

// Turns on from the present angle, and `then` runs when the turn is complete.
void WheelFortune::turnBy(double degrees, Milliseconds time, ui::Easing easing, std::function<void()> then)
{
    wheel_.transitionTo(
        {.time = time, .easing = easing, .rotation = wheel_.rotation() + degrees, .onComplete = std::move(then)});
}

const WheelFortune::Item& WheelFortune::selected() const
{
    if (!selectedIndex_)
        throw Error(u"the wheel has not been spun"_qs);
    return items_[*selectedIndex_];
}

void WheelFortune::spin()
{
    // Brings the drawn sector's middle to the top. The third of 8 lies at 112.5 degrees, so this
    // is 22.5 - 135 = -112.5, and the steady part turns by 1800 - 112.5 = 1687.5. The slowing part
    // is a whole turn and does not change where the wheel stops.
    const double toSector = sectorAngle() / 2 - selected().index * sectorAngle();
    turnBy(MAIN_TURNS * FULL_TURN + toSector, MAIN_TURN_TIME, ui::Easing::Linear,
           [this] { turnBy(FULL_TURN, RUN_OUT_TIME, ui::Easing::OutCubic, [this] { finishSpin(); }); });
}

// The listener learns the result before the highlight appears.
void WheelFortune::finishSpin()
{
    if (options_.listener)
        options_.listener(selected());
    selectSector();
}

void WheelFortune::selectSector()
{
    ui::Image& sector =
        addImage({options_.winSectorOffsetX, options_.winSectorOffsetY, ui::BOTTOM}, options_.imageWinSector);
    sector.setScale(options_.winSectorScale);
    sector.setAlpha(0);
    // The disk leaves the turning group, so that the highlight can lie between it and the texts.
    sector.toBack();
    // Putting the disk at the very bottom after the highlight went to the back gives the order
    // disk, highlight, texts.
    insert(0, wheelImage_);
    // Outside the group the disk no longer has the group's angle. For the third of 8 both angles
    // came to -112.5 + 22.5 = -90, two whole sectors, so at 0 the edges are where they were.
    wheelImage_.setRotation(0);

    const Item& item = selected();
    item.winTextObject->transitionTo({.alpha = 1});
    item.winSubtextObject->transitionTo({.alpha = 1});
    // The prize can be tapped only after the highlight is fully visible.
    sector.transitionTo({.alpha = 1, .onComplete = [this, &sector] { offerPickup(sector); }});
}

void WheelFortune::offerPickup(ui::Image& sector)
{
    const Item& item = selected();
    pulse(sector);
    pulse(*item.winTextObject);
    pulse(*item.winSubtextObject);
    sector.addTouchListener([this, &sector](const ui::TouchEvent& event) {
        if (event.isEnded()) {
            // The highlight goes with the tap, so it cannot ask twice.
            pickupAsked.emit();
            sector.removeSelf();
        }
        return false;
    });
}

} // namespace kormela::wheel
