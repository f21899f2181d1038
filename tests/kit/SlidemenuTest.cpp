/*
 * Drives a Slidemenu with simulated touches, wheel steps and waits, and checks what is drawn, its
 * status, the rows chosen and whether the list beneath has moved. The fixture builds a panel
 * before each test, and the callback given to newSidebar fills two shared records, chosen and
 * slidesOut. Actions that start a slide are followed by 600 ms, long enough for it to end, before
 * the final state is read. Building again replaces the panel, which lets a test change the options
 * or start afresh.
 */
#include "kit/sidemenu/Slidemenu.h"

#include "engine/widgets/ScrollView.h"
#include "fixtures/FakeNavigator.h"
#include "fixtures/TestStage.h"
#include "kit/routes/PuzzleRoutes.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

using Status = Slidemenu::Status;

/// A panel 224 wide with a header 128 high and twelve rows, over a list that takes every touch.
struct SlidemenuTest : testing::Test, TestStage {
    SlidemenuTest()
    {
        // The content is higher than the view's 569, so a touch that gets through to the list
        // shows as a changed contentPosition.
        list.setScrollHeight(2000);
        build({.SLIDEBAR_RATIO = 1.05, .logoFileName = u"Images/slidemenu_header.png"_qs});
    }

    void build(const SidebarOptions& options)
    {
        menu.newSidebar(
            [this](const SidebarEvent& event) {
                if (event.row && event.phase == ui::TouchPhase::Ended)
                    chosen << event.row->label;
                // Adds one for an event without a phase. Such an event also fails the comparison
                // with Ended above, so it cannot choose a row.
                slidesOut += !event.phase;
            },
            options);
        for (int row = 1; row <= 12; ++row)
            menu.addRow(u"Images/sm_home.png"_qs, QString::number(row));
    }
    void open()
    {
        menu.show();
        wait(600ms);
    }
    void swipe(QPointF from, QPointF to)
    {
        drag(from, to, 100ms);
        wait(600ms);
    }
    /// One touch through the corners, in steps of a few units.
    void trace(std::initializer_list<QPointF> corners)
    {
        constexpr int STEPS = 10;
        ui::Touches& touches = display.touches();
        QPointF at = *corners.begin();
        touches.press(0, at);
        // The first corner is its own start, so the finger rests there for ten steps of 16 ms
        // before the first leg begins.
        for (const QPointF corner : corners) {
            for (int step = 1; step <= STEPS; ++step) {
                // The start of the leg stays in at until the leg is done, so step 10 lands exactly
                // on the corner. A leg of 100 moves by 10 a step.
                touches.move(0, at + (corner - at) * step / STEPS);
                wait(16ms);
            }
            at = corner;
        }
        touches.release(0, at);
        wait(600ms);
    }
    // Not the opposite of isClosed(): during a slide neither holds, which is why some tests check
    // both.
    bool isOpen() { return seesImage(u"Images/sm_home.png"_qs) && menu.getStatus() == Status::Show; }
    bool isClosed() { return images().empty() && menu.getStatus() == Status::Hide; }

    ui::ScrollView& list = root.addWidget<ui::ScrollView>({0, 0, ui::TOP_LEFT}, {.size = {320, 569}});
    FakeNavigator navigator;
    Slidemenu menu{display, navigator, device.info(), files};
    QStringList chosen;
    int slidesOut = 0;
};

TEST_F(SlidemenuTest, OpensAndClosesWhenDraggedPastItsMiddle)
{
    // The limit is half of 224, which is 112: a drag of 111 falls back and one of 113 opens.
    // Towards the left, 100 is too little and 140 is enough.
    swipe({10, 300}, {121, 300});
    EXPECT_TRUE(isClosed());
    swipe({10, 300}, {123, 300});
    EXPECT_TRUE(isOpen());
    swipe({200, 300}, {100, 300});
    EXPECT_TRUE(isOpen());
    swipe({200, 300}, {60, 400});
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(chosen, QStringList());
    EXPECT_EQ(slidesOut, 2);
    // The last drag also went 100 down, and the list must not have followed it.
    EXPECT_EQ(list.contentPosition(), 0);
}

TEST_F(SlidemenuTest, HiddenPanelLeavesAVerticalDragToTheScreen)
{
    // Starts at the same x as the sideways drags that open the panel, so the direction alone
    // decides who gets the touch.
    swipe({10, 400}, {10, 200});
    EXPECT_NEAR(list.contentPosition(), -200, 1);
    EXPECT_TRUE(isClosed());
}

TEST_F(SlidemenuTest, FollowsATouchThatIsHandedOverBesideTheStrip)
{
    list.addTouchListener([this](const ui::TouchEvent& event) {
        // Handing over at Began makes the whole drag count: 96 to the right stays below 112, while
        // 156 passes it.
        if (event.phase == ui::TouchPhase::Began)
            menu.takeTouch();
        return true;
    });
    swipe({4, 60}, {100, 60});
    EXPECT_TRUE(isClosed());
    swipe({4, 60}, {160, 60});
    EXPECT_TRUE(isOpen());
}

TEST_F(SlidemenuTest, RowsScrollBetweenTheirEndsAndOnlyATapChoosesOne)
{
    open();
    tap({100, 140});
    // Twelve rows take 576 and the room under the header is 569 - 128 = 441, so they can scroll by
    // 135. The 370 up is cut to that, and 567 then meets row 12: (567 - 128 + 135) / 48 = 11.96.
    swipe({100, 500}, {100, 130});
    tap({100, 567});
    swipe({100, 140}, {100, 560});
    tap({100, 130});
    turnWheel({100, 300}, -2);
    tap({100, 140});
    turnWheel({100, 300}, -20);
    tap({100, 567});
    EXPECT_EQ(chosen.join(u' '), u"1 12 1 3 12"_qs);
    EXPECT_TRUE(isOpen());
}

TEST_F(SlidemenuTest, RowsAtTheirEndLeaveADragFreeToMoveThePanel)
{
    // Rows 48 high under a header 128 high: under 140 lies the first row at the top, and the fourth at the bottom.
    struct Case {
        const char* name;
        double wheelSteps;
        std::initializer_list<QPointF> path;
        bool isOpen;
        QString rowAt140;
    };
    // In the first two cases the rows have no room to move, so the 130 to the left closes the
    // panel. In the third they move by 100 and keep the touch: (12 + 100) / 48 = 2.3, the third
    // row. In the last they follow the finger's distance from its press, 300 up less 250 back: (12
    // + 50) / 48 = 1.3, the second row.
    const Case cases[] = {
        {"down at the top, then left", 0, {{150, 200}, {150, 300}, {20, 300}}, false, u"1"_qs},
        {"up at the bottom, then left", -20, {{150, 400}, {150, 300}, {20, 300}}, false, u"4"_qs},
        {"up from the top, then left", 0, {{150, 500}, {150, 400}, {20, 400}}, true, u"3"_qs},
        {"up past the bottom, then back", 0, {{150, 500}, {150, 200}, {150, 450}}, true, u"2"_qs},
    };
    for (const Case& test : cases) {
        // A new panel has its rows at the top again, which undoes the scrolling of the case
        // before.
        build({.SLIDEBAR_RATIO = 1.05, .logoFileName = u"Images/slidemenu_header.png"_qs});
        open();
        if (test.wheelSteps != 0)
            turnWheel({100, 300}, test.wheelSteps);
        trace(test.path);
        EXPECT_EQ(isOpen(), test.isOpen) << test.name;
        EXPECT_EQ(isClosed(), !test.isOpen) << test.name;
        EXPECT_EQ(chosen, QStringList()) << test.name;
        // Reopening keeps the rows where they were, so the row under 140 tells how far the trace
        // scrolled them.
        open();
        tap({100, 140});
        EXPECT_EQ(chosen.value(0), test.rowAt140) << test.name;
        chosen.clear();
    }
    EXPECT_EQ(list.contentPosition(), 0);
}

TEST_F(SlidemenuTest, ShadeClosesThePanelButTheOverhangDoesNot)
{
    open();
    // 235 is past the panel's 224 but still within 224 * 1.05 = 235.2.
    tap({235, 300});
    turnWheel({280, 300}, -2);
    wait(600ms);
    EXPECT_TRUE(isOpen());
    tap({280, 300});
    EXPECT_EQ(menu.getStatus(), Status::Hiding);
    wait(600ms);
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(list.contentPosition(), 0);
}

TEST_F(SlidemenuTest, StaysShownWhenReopenedWhileSlidingOut)
{
    open();
    menu.hide();
    wait(200ms);
    // The slide out must be given up here, or it would end during this wait and leave the panel
    // hidden.
    open();
    EXPECT_TRUE(isOpen());
}

TEST_F(SlidemenuTest, CannotBePulledOutOverThePuzzleOrWhenSwitchedOff)
{
    navigator.scene = routes::SceneGrid;
    swipe({10, 300}, {200, 300});
    EXPECT_TRUE(isClosed());

    navigator.scene.clear();
    menu.setIsSlideMenu(false);
    swipe({10, 300}, {200, 300});
    EXPECT_TRUE(isClosed());
}

TEST_F(SlidemenuTest, ShowsThePlayersPictureFromTheFirstOpeningOn)
{
    // The constructor has already built the panel, so the picture has to be looked for on opening
    // and not just on building.
    files.copyFile(resource(u"Images/sm_shop.png"_qs), {GPGS_AVATAR_NAME, Folder::Caches});
    open();
    EXPECT_TRUE(seesImage(GPGS_AVATAR_NAME));
    EXPECT_FALSE(seesImage(u"Images/profile_default.png"_qs));
}

TEST_F(SlidemenuTest, BuildingAgainReplacesThePanelAndTakesNewOptions)
{
    open();
    build({.maxText = QString(28, u'0'), .TEXT_OFFSET_Y = 30});
    EXPECT_TRUE(isClosed());
    // No time passes after build(), so the old panel and its shade must vanish at once, without a
    // slide.
    EXPECT_EQ(colorAt({300, 300}), qRgb(255, 255, 255));

    open();
    // Hits the first row only if the new panel is wider than 300 and its rows begin above the 128
    // of the former header.
    tap({300, 35});
    EXPECT_EQ(chosen, QStringList{u"1"_qs});
}

TEST_F(SlidemenuTest, PutsTheVersionInTheNamedCorner)
{
    build({.VERSION_ENABLE = true, .VERSION_POSITION = u"right, bottom"_qs});
    open();
    const Sighting version = texts().back();
    EXPECT_EQ(version.name, u"v.1.0.0"_qs);
    EXPECT_TRUE(QRectF(180, 550, 33, 19).contains(version.center));
}

} // namespace
} // namespace kormela
