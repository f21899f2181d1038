/*
 * Operates buttons, scroll views, switches and text boxes as a user would, by taps, drags, the
 * wheel and keys, and checks the state they end in. The fixture counts button releases and builds
 * the list that the scrolling test needs.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextBox.h"
#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela::ui {
namespace {

struct WidgetTest : testing::Test, TestStage {
    Button& addButton(Group& parent)
    {
        return parent.addWidget<Button>({100, 100}, {.size = {80, 40}, .onRelease = [this] { ++releases; }});
    }
    ScrollView& addList()
    {
        auto& list = root.addWidget<ScrollView>({0, 0, TOP_LEFT}, {.size = {320, 400}});
        list.setScrollHeight(1000);
        return list;
    }

    int releases = 0;
};

TEST_F(WidgetTest, AButtonActsOnlyOnATouchThatBeginsAndEndsOnIt)
{
    addButton(root);
    // The button spans x from 60 to 140, so the first drag ends outside it and the second begins
    // there.
    drag({100, 100}, {250, 100});
    drag({250, 100}, {100, 100});
    EXPECT_EQ(releases, 0);
    tap({100, 100});
    EXPECT_EQ(releases, 1);
}

TEST_F(WidgetTest, AListTakesADragFromItsButtonGlidesOnAndStopsAtItsEnds)
{
    ScrollView& list = addList();
    addButton(list.content());

    drag({100, 110}, {100, 30}, 200ms);
    const double dragged = list.contentPosition();
    wait(2s);
    EXPECT_EQ(releases, 0);
    // The finger travels 80 upwards; the tolerance leaves room for the part that passes before the
    // list takes the touch over from the button.
    EXPECT_NEAR(dragged, -70, 10);
    EXPECT_EQ(list.contentPosition(), dragged) << "a finger that rested throws nothing";

    drag({200, 390}, {200, 10});
    // Content of 1000 in a window of 400 can scroll by 600. The drag alone falls short of that,
    // and the glide must then stop exactly at the end.
    EXPECT_GT(list.distanceToBottom(), 0);
    wait(2s);
    EXPECT_EQ(list.distanceToBottom(), 0);

    turnWheel({200, 200}, 50);
    wait(2s);
    EXPECT_EQ(list.contentPosition(), 0);
    // A list at rest leaves no timer running.
    EXPECT_FALSE(clock.nextDue());

    root.addBackdrop(TRANSPARENT);
    turnWheel({200, 200}, -1);
    EXPECT_FALSE(list.contentPosition() < 0) << "the wheel does not reach through a backdrop";
}

TEST_F(WidgetTest, RadioSwitchesOfOneParentExcludeEachOther)
{
    auto& first = root.addWidget<Switch>({50, 50}, {.style = Switch::Style::Radio, .isOn = true});
    auto& second = root.addWidget<Switch>({50, 100}, {.style = Switch::Style::Radio});
    auto& box = root.addWidget<Switch>({50, 150}, {});
    // The second tap on the same radio switch must not turn it off, and the plain switch must be
    // left alone although it has the same parent.
    for (const double y : {150, 100, 100})
        tap({50, y});
    EXPECT_EQ(std::tuple(first.isOn(), second.isOn(), box.isOn()), std::tuple(false, true, true));
}

TEST_F(WidgetTest, ATextBoxEditsWholeCharactersAtItsCaret)
{
    QString reported;
    auto& box = root.addWidget<TextBox>(
        {160, 100},
        {.size = {200, 60}, .isMultiline = true, .listener = [&](const auto& event) { reported = event.text; }});
    tap({160, 100});
    // The control character is not taken in. The hedgehog is two UTF-16 units, which one Backspace
    // must remove together; Left then puts the caret between the two letters, where the line break
    // and the next letter go.
    type(u"ёж\x01🦔"_qs);
    for (const auto key : {TextBox::Key::Backspace, TextBox::Key::Left, TextBox::Key::Enter})
        box.press(key);
    type(u"р"_qs);
    EXPECT_EQ(reported, u"ё\nрж"_qs);

    box.removeSelf();
    // A removed box must give up the keyboard, or later keys would go to an object off the stage.
    EXPECT_EQ(display.keyboardFocus(), nullptr);
}

} // namespace
} // namespace kormela::ui
