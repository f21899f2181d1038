/*
 * Tests the drop-down menu of the puzzle screen: how its items slide out and back, how they are
 * changed by name and how it blinks for attention. Items are added through `addItem`, whose action
 * notes the name in `pressed`. A test opens the menu either at once, with a duration of 0 ms, or
 * by a tap and a wait for the animation.
 */
#include "screens/puzzle/grid/MenuBar.h"

#include "fixtures/TestStage.h"
#include "kit/navigation/Panels.h"
#include "screens/puzzle/grid/PictureButton.h"

#include <gtest/gtest.h>

namespace kormela::puzzle {
namespace {

const QString CART = u"Images/cart-default.png"_qs;
const QString SHARE = u"Images/share-default.png"_qs;
constexpr QPointF MENU{200, 50};

struct MenuBarTest : testing::Test, TestStage {
    PictureButton& addItem(const QString& name, const MenuBar::ItemOptions& options = {})
    {
        return bar.addButton(
            name, CART, [this, name] { pressed << name; }, options);
    }

    // Both are handed to the bar by reference and so have to be declared before it.
    MenuBar::Shared shared;
    Panels panels;
    MenuBar& bar = root.add<MenuBar>(root.addWidget<PictureButton>(MENU, {u"Images/menuBar_back.png"_qs, {64, 51.2}}),
                                     WHITE, shared, panels);
    QStringList pressed;
};

TEST_F(MenuBarTest, SlidesItsItemsOutAndBack)
{
    const PictureButton& second = addItem(u"second"_qs);
    // Added last but given position 1, this item goes on top. Items are 72 units apart, which puts
    // it at 72 and pushes the other to 144.
    const PictureButton& first = addItem(u"first"_qs, {.position = 1});
    bar.showMenu(0ms);
    EXPECT_EQ(first.position(), MENU + QPointF(0, 72));
    EXPECT_EQ(second.position(), MENU + QPointF(0, 144));
    tap(second.position());

    tap(MENU);
    wait(200ms);
    EXPECT_FALSE(seesImage(CART));
    // A closed menu must take no touches where its items slide, so `pressed` still holds just the
    // earlier tap.
    tap(MENU + QPointF(0, 30));
    EXPECT_EQ(pressed, QStringList(u"second"_qs));

    tap(MENU);
    wait(200ms);
    // Closes the menu and opens it again at once, before the closing animation ends. The end of
    // the first animation must not hide the items or leave them halfway.
    tap(MENU);
    tap(MENU);
    wait(200ms);
    EXPECT_TRUE(second.isShown()) << "opened again while it was closing";
    EXPECT_EQ(second.position(), MENU + QPointF(0, 144));
}

TEST_F(MenuBarTest, ChangesItsItemsByName)
{
    addItem(u"shop"_qs);
    // The same name twice is allowed. Once one has been removed, the item left over carries the
    // new picture, and the old one is not seen again.
    addItem(u"shop"_qs);
    bar.showMenu(0ms);
    // An unknown name changes nothing and leaves the menu open, whereas removing a real item
    // closes it.
    bar.removeButton(u"none"_qs);
    bar.changeButtonImage(u"none"_qs, SHARE);
    EXPECT_TRUE(bar.isExpanded());
    EXPECT_EQ(bar.getImage(u"none"_qs), QString());

    bar.changeButtonImage(u"shop"_qs, SHARE);
    bar.removeButton(u"shop"_qs);
    EXPECT_FALSE(bar.isExpanded());
    bar.showMenu(0ms);
    EXPECT_TRUE(seesImage(SHARE));
    EXPECT_FALSE(seesImage(CART));
    EXPECT_EQ(bar.getImage(u"shop"_qs), SHARE);

    bar.setHints(7);
    EXPECT_TRUE(seesText(u"7"_qs));
}

TEST_F(MenuBarTest, BlinksUntilItIsOpened)
{
    bar.showNotification();
    wait(2s);
    // The blinking does not stop by itself; opening the menu ends it.
    EXPECT_TRUE(bar.getBlinker());
    bar.showMenu();
    wait(500ms);
    EXPECT_FALSE(bar.getBlinker());
}

} // namespace
} // namespace kormela::puzzle
