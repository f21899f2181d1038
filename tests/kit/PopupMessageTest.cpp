/*
 * Checks the life of a popup: fading in, leaving by itself, being touched and being closed. show()
 * builds one whose listener records each event, and the tests compare that list with what should
 * have happened. The returned Ref turns false once the popup is destroyed, so it can be tested
 * after the popup has gone.
 */
#include "kit/PopupMessage.h"

#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

using enum PopupEvent::Type;

struct PopupMessageTest : testing::Test, TestStage {
    // Position, title and listener are overwritten here, so setting them in the argument has no
    // effect.
    Ref<PopupMessage> show(PopupMessage::Options options = {})
    {
        options.x = 210;
        options.title = u"Шутка"_qs;
        options.listener = [this](const PopupEvent& event) {
            events.push_back(event.type);
            // The popup leaves its closing to the listener; without this call the cross would only
            // be recorded.
            if (event.type == CloseWindow)
                event.popup.destroy();
            return true;
        };
        return root.add<PopupMessage>(device.info(), u"Коротко"_qs, std::move(options));
    }

    std::vector<PopupEvent::Type> events;
};

TEST_F(PopupMessageTest, FadesAwayAfterNineSecondsUnlessToldToStay)
{
    const auto fading = show();
    const auto staying = show({.autoHide = false});
    EXPECT_EQ(fading->alpha(), 0);
    EXPECT_EQ(staying->alpha(), 1);
    wait(8900ms);
    EXPECT_EQ(fading->alpha(), 1);
    // 8900 + 3200 = 12100 ms, by which time the fading popup is gone. The one Destroy event is its
    // own.
    wait(3200ms);
    EXPECT_FALSE(fading);
    EXPECT_TRUE(staying);
    EXPECT_EQ(events, std::vector{Destroy});
}

TEST_F(PopupMessageTest, ATouchHoldsItAndItGrowsToANewText)
{
    const auto popup = show();
    // Late enough that the popup is already on its way out; the touch has to bring it back for
    // good. One tap is reported as two events.
    wait(10500ms);
    tapText(u"Коротко"_qs);
    EXPECT_EQ(events, std::vector({TouchWindow, TouchWindow}));

    const QString story = u"Очень длинная история. "_qs.repeated(8);
    popup->setText(story);
    // The new text does not appear at once, so the test waits before it looks again.
    EXPECT_FALSE(seesText(story));
    wait(20s);
    ASSERT_TRUE(seesText(story));
    EXPECT_EQ(popup->alpha(), 1);
    EXPECT_TRUE(popup->window().bounds().contains(popup->text().bounds()));
}

TEST_F(PopupMessageTest, APictureFillsTheWindowWithoutTheTintOrTheStrokeOfItsColour)
{
    root.addBackdrop(WHITE);
    const auto popup =
        show({.colorWindow = {1, 0, 0}, .imageFill = u"Images/Win/background-best.png"_qs, .autoHide = false});
    const QRectF window = popup->window().contentBounds();
    // One unit from the edge falls on the stroke, four units on the filling. The colour given is
    // red, so a tint in either place would spoil the blue.
    for (const double inset : {1, 4}) {
        const QRgb color = colorAt({window.left() + inset, window.center().y()});
        EXPECT_GT(qBlue(color), qRed(color) + 50) << inset;
    }
    EXPECT_EQ(window.width(), 200);
}

TEST_F(PopupMessageTest, TheCrossAndThePictureCloseItOnce)
{
    for (const QString& target : {u"Images/button_close_popup.png"_qs, u"Images/persons.png"_qs}) {
        events.clear();
        const auto popup = show({.image = u"Images/persons.png"_qs});
        EXPECT_DOUBLE_EQ(popup->width(), 200 + popup->imageWidth());
        wait(1s);
        shot(u"popup"_qs);
        tapImage(target);
        EXPECT_FALSE(popup);
        // Runs past the time of the automatic fading, which must not send a second Destroy after
        // the closing.
        wait(15s);
        EXPECT_EQ(events, std::vector({CloseWindow, Destroy}));
    }
}

} // namespace
} // namespace kormela
