/*
 * Puts spare widgets on a white stage, works them by touches, calls and waits, and compares
 * bounds, colours and frames with worked numbers. Listeners from recordRelease() write their name
 * into the shared list released, whose order shows who got a touch, and whose gaps show which
 * touches were swallowed. Waits are set so that a check falls at a known point of an animation or
 * after its end. The shadow tests add a creator that reacts to the suspend and resume events sent
 * through the loop and to a saved preference.
 */
#include "fixtures/TestStage.h"
#include "kit/spare/ColorTransition.h"
#include "kit/spare/InfoBar.h"
#include "kit/spare/ProgressRing.h"
#include "kit/spare/ScrollViewWrapper.h"
#include "kit/spare/ShadowCreator.h"
#include "kit/spare/TabBar.h"
#include "kit/spare/TextStroke.h"
#include "kit/spare/ToolBar.h"

#include <gtest/gtest.h>

namespace kormela::spare {
namespace {

constexpr Color BLUE{0, 0, 1};
constexpr Color RED{1, 0, 0};
const ui::ImageSheet CHECKBOX(u"Images/checkbox.png"_qs, {160, 80}, {80, 80}, 2);

struct SpareWidgets : testing::Test, TestStage {
    SpareWidgets() { display.setBackground(WHITE); }

    // The listener takes the touch in every phase but records just its end, so one tap gives one
    // name. The name is captured by value because the listener outlives the call.
    ui::TouchListener recordRelease(const QString& name)
    {
        return [this, name](const ui::TouchEvent& event) {
            if (event.isEnded())
                released << name;
            return true;
        };
    }

    QStringList released;
};

TEST_F(SpareWidgets, InfoBarHandsOnOnlyTheTouchesOnItsIcon)
{
    root.addRect(ScreenGeometry::center, {320, 569}).addTouchListener(recordRelease(u"behind"_qs));
    auto& bar = root.add<InfoBar>(InfoBar::Options{.left = 10,
                                                   .top = 100,
                                                   .width = 300,
                                                   .height = 60,
                                                   .text = u"Показывать решённые"_qs,
                                                   .sheet = CHECKBOX,
                                                   .frame = 2,
                                                   .onEvent = recordRelease(u"icon"_qs)});
    shot(u"spare-info-bar"_qs);
    // The text begins 18 in from the bar's left and top. The icon, 36 high in a bar of 60, keeps
    // (60 - 36) / 2 = 12 above, below and to its right.
    EXPECT_EQ(bar.child(1).contentBounds().topLeft(), QPointF(28, 118));
    EXPECT_EQ(bar.child(2).contentBounds(), QRectF(262, 112, 36, 36));

    // Falls on the bar beside its icon and leaves no name at all: the bar keeps it from the
    // backdrop. The same point as the icon's reaches the backdrop once the bar is destroyed.
    tap({100, 130});
    tap({280, 130});
    bar.destroy();
    tap({280, 130});
    EXPECT_EQ(released, (QStringList{u"icon"_qs, u"behind"_qs}));
}

TEST_F(SpareWidgets, ProgressRingPlaysInFrontOnlyWhileShown)
{
    auto& ring = root.add<ProgressRing>(ProgressRing::Options{
        .sheet = CHECKBOX, .sequence = {.count = 2, .time = 200ms}, .x = 50, .width = 40, .height = 20});
    // Added after the ring and therefore drawn over it, so the ring is seen at this place only if
    // show() brings it to the front.
    root.addRect({160, 200}, {100, 100}, BLUE);
    EXPECT_FALSE(ring.isVisible());
    EXPECT_EQ(QSizeF(ring.getWidth(), ring.getHeight()), QSizeF(40, 20));

    ring.show(160, 200);
    // Two frames in 200 ms make 100 ms each, so the second one is due now.
    wait(100ms);
    shot(u"spare-progress-ring"_qs);
    EXPECT_EQ(ring.frame(), 2);
    EXPECT_NE(colorAt({160, 200}), qRgb(0, 0, 255));

    ring.hide();
    wait(100ms);
    // Had the ring gone on playing while hidden, another 100 ms would have brought it back to
    // frame 1.
    EXPECT_EQ(ring.frame(), 2);
    EXPECT_EQ(colorAt({160, 200}), qRgb(0, 0, 255));
}

TEST_F(SpareWidgets, ScrollViewWrapperFillsItsGridRowByRow)
{
    // The tile's origin is the middle of its box, so the rectangle and the number at zero are
    // centred in it.
    const auto item = [](ui::Group& parent, const QRectF& box, int number) {
        ui::Group& tile = parent.addGroup(box.center());
        tile.addRect({}, box.size(), BLUE);
        tile.addText({}, QString::number(number), {.size = 30});
    };
    auto& grid = root.addWidget<ScrollViewWrapper<int>>(
        {0, 0, ui::TOP_LEFT}, {.view = {.size = {320, 250}}, .col = 3, .offsetX = 8, .offsetY = 10, .item = item});
    grid.inflate({1, 2, 3, 4});
    // Continues where the first call stopped: 5 goes to the middle of the second row, beside 4.
    grid.inflate({5, 6, 7});
    shot(u"spare-scroll-view"_qs);

    // A tile is (320 - 4 * 8) / 3 = 96 wide and high, so the first centre is 8 + 48 = 56 across
    // and 10 + 48 = 58 down. The next follow after 104 across and 106 down. The last one, at 270,
    // lies below the view's 250 and is found all the same.
    for (const QPointF center : {QPointF(56, 58), {160, 58}, {264, 58}, {56, 164}, {160, 164}, {56, 270}}) {
        const ui::DisplayObject* found = grid.getItem(center.x(), center.y());
        ASSERT_TRUE(found) << center.x() << ' ' << center.y();
        EXPECT_EQ(found->contentBounds(), QRectF(center - QPointF(48, 48), QSizeF(96, 96)));
    }
    EXPECT_FALSE(grid.getItem(8, 58)) << "an edge is outside";
    // Seven tiles need three rows, with a gap of 10 above, between and below them: 328.
    EXPECT_EQ(grid.scrollHeight(), 3 * 96 + 4 * 10);

    grid.clean();
    EXPECT_FALSE(grid.getItem(56, 58));
}

TEST_F(SpareWidgets, TabBarSlidesItsStripUnderTheReleasedTab)
{
    TabBar::Options options{.left = 10, .top = 100, .width = 300, .height = 40, .backgroundColor = BLUE};
    for (const QString& label : {u"Новые"_qs, u"Начатые"_qs, u"Решённые"_qs})
        options.buttons.push_back({.id = label, .label = label, .onEvent = recordRelease(label)});
    auto& bar = root.add<TabBar>(options);
    // The strip is the last child, behind which the tabs' own children come in the order.
    const ui::DisplayObject& strip = bar.child(bar.numChildren() - 1);
    // Three tabs share 300, so each is 100 wide, and the strip lies on the bottom edge: 100 + 40 -
    // 6 = 134.
    EXPECT_EQ(strip.contentBounds(), QRectF(10, 134, 100, 6));

    tap({215, 103});
    wait(120ms);
    EXPECT_EQ(strip.contentBounds().left(), 210);

    // Selecting by id also calls the tab's listener, as a release does. The unknown id that
    // follows must neither call one nor disturb the strip on its way.
    bar.select(u"Начатые"_qs);
    bar.select(u"unknown"_qs);
    wait(120ms);
    shot(u"spare-tab-bar"_qs);
    EXPECT_EQ(strip.contentBounds().left(), 110);
    EXPECT_EQ(released, (QStringList{u"Решённые"_qs, u"Начатые"_qs}));
}

TEST_F(SpareWidgets, TextStrokeKeepsItsCopiesAroundTheText)
{
    auto& stroke = TextStroke::create(WHITE, RED, {.text = u"?"_qs, .x = 40, .y = 100, .style = {.size = 40}}, root);
    // Text and anchors are changed after creation, so the checks below show that the changes reach
    // the copies as well.
    stroke.setText(u"Победа!"_qs);
    stroke.setAnchorX(0);
    stroke.setAnchorY(0);
    shot(u"spare-text-stroke"_qs);

    // Four copies in the outline's colour lie one unit off towards each corner. The text itself
    // comes last and so is drawn over them.
    const QPointF corners[] = {{41, 99}, {41, 101}, {39, 99}, {39, 101}, {40, 100}};
    for (int index = 0; index < 5; ++index) {
        const auto& layer = dynamic_cast<const ui::Text&>(stroke.child(index));
        EXPECT_EQ(layer.text(), u"Победа!"_qs);
        EXPECT_EQ(layer.contentBounds().topLeft(), corners[index]);
        EXPECT_EQ(layer.style().color, index < 4 ? RED : WHITE);
    }
}

TEST_F(SpareWidgets, ToolBarIsFilledFromBothEnds)
{
    const QRectF screen = display.screen().rect();
    auto& bar = root.add<ToolBar>(ToolBar::Options{.height = 50, .offsetY = 5, .backgroundColor = WINDOW_STROKE_COLOR});
    bar.addButton({.id = u"back"_qs, .icon = u"Images/back-default.png"_qs, .onTouch = recordRelease(u"back"_qs)});
    bar.addTextField({.id = u"title"_qs, .text = u"Выпуск 1"_qs});
    bar.addButton({.align = ToolBar::Side::Right, .onTouch = recordRelease(u"plain"_qs)});
    bar.addTextBox({.id = u"count"_qs, .align = ToolBar::Side::Right});
    auto& low = root.add<ToolBar>(
        ToolBar::Options{.width = 200, .align = ToolBar::Edge::Bottom, .backgroundColor = WINDOW_COLOR});
    const ui::Text& note = low.addTextField({.align = ToolBar::Side::Right, .text = u"Готово"_qs});
    const ui::Rect& corner = low.addButton({});
    shot(u"spare-tool-bar"_qs);

    // A bar is placed by its middle: 5 of offset and half of 50 make 30.
    EXPECT_EQ(QPointF(bar.getX(), bar.getY()), QPointF(160, screen.top() + 30));
    EXPECT_EQ(bar.getItemById(u"background"_qs)->contentBounds(), bar.contentBounds());
    // The first button is a square as wide as the bar is high, 50. The title follows after the
    // margin that centres a height of 24, (50 - 24) / 2 = 13.
    EXPECT_DOUBLE_EQ(bar.getItemById(u"title"_qs)->bounds().left(), 50 + (50 - 24) / 2.0);
    // Items on the right are filled inwards: the plain button takes the outer 50, and the middle
    // of the next 50 is 75 from the end.
    EXPECT_DOUBLE_EQ(bar.getItemById(u"count"_qs)->bounds().center().x(), screen.width() - 75);
    EXPECT_FALSE(bar.getItemById(u"unknown"_qs));
    tap({25, 30});
    tap({295, 30});
    EXPECT_EQ(released, (QStringList{u"back"_qs, u"plain"_qs}));

    EXPECT_DOUBLE_EQ(low.contentBounds().bottom(), screen.bottom());
    // Without a given height the bar takes a tenth of the screen's.
    EXPECT_DOUBLE_EQ(low.getHeight(), screen.height() / 10);
    EXPECT_DOUBLE_EQ(note.bounds().right(), 200 - (low.height() - note.height()) / 2);
    EXPECT_NEAR(corner.bounds().left(), 0, 1e-9) << "a narrow bar keeps its ends in sight";
}

TEST_F(SpareWidgets, ColorTransitionMovesTheTextElseTheOutlineElseTheFill)
{
    ui::Text& text = root.addText({160, 60}, u"Цвет"_qs, {.size = 40});
    ui::Rect& outlined = root.addRect({100, 160}, {80, 80}, WINDOW_COLOR);
    outlined.setStroke(6, WHITE);
    ui::Rect& filled = root.addRect({220, 160}, {80, 80});
    fromtocolor(text);
    // The start colour is not set before the delay is over: at 500 ms the outline is still white.
    fromtocolor(outlined, {.from = RED, .to = BLUE, .time = 200ms, .delay = 600ms});
    const Handle fading = fromtocolor(filled, {.from = RED, .to = BLUE});
    callback(text, {.time = 100ms, .y = 80});

    // Halfway through the default run of one second from white to black.
    wait(500ms);
    EXPECT_NEAR(text.style().color.green, 0.5, 0.02);
    EXPECT_EQ(outlined.strokeColor(), WHITE);
    // A cancelled transition leaves the colour it has reached; it neither returns to the start nor
    // jumps to the end.
    fading.cancel();
    // At 1100 ms in all, the text's second is over, and so are the outline's 600 ms of delay and
    // 200 ms of change.
    wait(600ms);
    shot(u"spare-color-transition"_qs);
    EXPECT_EQ(text.style().color, BLACK);
    EXPECT_EQ(text.y(), 80);
    EXPECT_EQ(outlined.strokeColor(), BLUE);
    EXPECT_EQ(outlined.fillColor(), WINDOW_COLOR);
    EXPECT_NEAR(filled.fillColor().blue, 0.5, 0.02);
}

struct Shadows : SpareWidgets {
    ShadowCreator creator{loop, clock, preferences};
    ui::Group& group = root.addGroup();
    ui::Rect& card = group.addRoundedRect({60, 100, ui::TOP_LEFT}, {200, 100}, 12, WINDOW_COLOR);
};

TEST_F(Shadows, LieBehindTheirObjectAndGoWithIt)
{
    DropShadow& shadow = creator.create(card);
    // The card's box grown by 4 on each side and moved by 1 right and down: 60 + 1 - 4 = 57 and
    // 200 + 8 = 208.
    EXPECT_EQ(shadow.shadow()->contentBounds(), QRectF(57, 97, 208, 108));
    shadow.setShadowOffset(3, 5);
    shot(u"spare-shadow"_qs);
    EXPECT_EQ(colorAt({160, 150}), QColor::fromRgbF(0.79F, 0.87F, 0.91F).rgb());
    // Just below the card the shadow darkens white by 0.4. With the offset its unblurred edge is
    // at 100 + 1 + 5 + 100 = 206, where the blur leaves half of that, hence 0.8.
    EXPECT_NEAR(qRed(colorAt({160, 201})), 0.6 * 255, 10);
    EXPECT_NEAR(qRed(colorAt({160, 206})), 0.8 * 255, 25) << "the edge is blurred";

    // A second call for the same object must not add a second shadow: the group holds the card and
    // one shadow.
    creator.create(card);
    EXPECT_EQ(group.numChildren(), 2);
    card.removeSelf();
    EXPECT_EQ(group.numChildren(), 0);
    // A resume usually brings shadows back, but not for an object that has gone.
    loop.system.emit(SystemEvent::ApplicationResume);
    wait(200ms);
    EXPECT_EQ(group.numChildren(), 0);
}

TEST_F(Shadows, ComeBackAfterASuspensionUnlessSwitchedOff)
{
    // Lies in front of the card, so a returning shadow that was merely appended would not end up
    // at index 0.
    group.addRect({}, {10, 10});
    DropShadow& shadow = creator.create(card);
    shadow.setShadowOffset(3, 5);
    const auto suspendAndResume = [this](Milliseconds then) {
        loop.system.emit(SystemEvent::ApplicationSuspend);
        loop.system.emit(SystemEvent::ApplicationResume);
        wait(then);
    };

    suspendAndResume(150ms);
    // The second suspension starts the delay anew: 300 ms after the first resume there is still no
    // shadow, and it is back 200 ms after the second.
    suspendAndResume(150ms);
    EXPECT_FALSE(shadow.shadow());
    wait(50ms);
    ASSERT_EQ(shadow.shadow(), &group.child(0));
    EXPECT_EQ(&card, &group.child(1));
    // The offset set before the suspension is kept: 60 + 1 + 3 and 100 + 1 + 5.
    EXPECT_EQ(shadow.shadow()->position(), QPointF(64, 106));

    preferences.save(PREFERENCE_SHADOWS, 0);
    suspendAndResume(200ms);
    // The handle stays usable while it has no shadow to change.
    shadow.setShadowAlpha(1);
    preferences.save(PREFERENCE_SHADOWS, 1);
    suspendAndResume(200ms);
    EXPECT_FALSE(shadow.shadow()) << "it has left the registry";
}

} // namespace
} // namespace kormela::spare
