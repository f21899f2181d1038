/*
 * Checks the small helpers that shrink a touched button and fit texts and pictures into a box,
 * using plain shapes on a TestStage.
 */
#include "kit/Func.h"

#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct FuncTest : testing::Test, TestStage {};

TEST_F(FuncTest, AButtonIsSmallOnlyWhileTheFingerIsOnIt)
{
    ui::Rect& button = root.addRect({100, 100}, {100, 100});
    button.addTouchListener([](const ui::TouchEvent& event) {
        func::scaleButton(event);
        return true;
    });
    display.touches().press(0, {100, 100});
    // The button reaches from 50 to 150, so 149 is on it and 151 is not. Coming back to 140
    // shrinks it again.
    for (const auto& [x, scale] : {std::pair{149, 0.95}, {151, 1.0}, {140, 0.95}, {200, 1.0}}) {
        display.touches().move(0, {static_cast<double>(x), 100});
        wait(20ms);
        EXPECT_EQ(button.xScale(), scale) << x;
    }
    EXPECT_FALSE(display.touches().hasFocus(button));
}

TEST_F(FuncTest, TextsAndPicturesAreFittedIntoABox)
{
    ui::Text& text = root.addText({}, u"Длинное слово"_qs, {.size = 40});
    func::resizeText(text, {100, 100});
    EXPECT_LE(text.width(), 100);
    // One size larger no longer fits, which proves that the largest fitting size was chosen.
    text.setFontSize(text.fontSize() + 1);
    EXPECT_GT(text.width(), 100);

    ui::Rect& picture = root.addRect({}, {200, 100});
    EXPECT_EQ(func::scaleImageByWidthHeight(picture, {100, 100}), 0.5);
    // The box allows 100/200 = 0.5 across and 100/100 = 1 down; the first helper takes the smaller
    // factor, this one the larger.
    EXPECT_EQ(func::scaleImageByWidthHeightMin(picture, {100, 100}), 1);
    func::fitImage(picture, {288, 288}, false);
    EXPECT_EQ(picture.size(), QSizeF(200, 100));
    // The flag permits enlarging: 288/200 = 1.44, so the height becomes 144.
    func::fitImage(picture, {288, 288}, true);
    EXPECT_EQ(picture.size(), QSizeF(288, 144));
}

} // namespace
} // namespace kormela
