/*
 * Tests the two on-screen keyboards through touches on a fake stage: which key a touch reports,
 * the size of the keys in each look, and the bar with the question above them. `present` does what
 * a screen would do, in the same order: listener, drawing, message, showing. It leaves the last
 * reported key in `pressed` and `keyBox`, which the tests compare with positions worked out from
 * the screen size.
 */
#include "fixtures/TestStage.h"
#include "model/puzzle/GridManager.h"
#include "screens/puzzle/keyboard/OnScreenKeyboard.h"
#include "screens/puzzle/keyboard/OnScreenKeyboard2.h"

#include <gtest/gtest.h>

namespace kormela::puzzle {
namespace {

// The keys start at three quarters of the height, which leaves them the last quarter; the expected
// key heights below rest on that.
const KeyboardOptions OPTIONS{
    .BGCOLOR = KeyColor{0.95, 0.95, 0.94}, .FGCOLOR = KeyColor{0, 0, 0}, .START_Y = CONTENT_HEIGHT * 0.75};

struct KeyboardTest : testing::Test, TestStage {
    KeyboardTest() { root.addBackdrop(WHITE); }

    void present(Keyboard& keyboard)
    {
        // Arrow keys are reported here as well as letters, so they add to `pressed` and overwrite
        // `keyBox`.
        keyboard.setListener([this](const Key& key) {
            pressed << key.character();
            keyBox = key.getRect().contentBounds();
        });
        keyboard.drawKeyBoard();
        keyboard.setMessage(u"Домашний зверь (3)"_qs);
        keyboard.show();
        wait(200ms);
    }

    QStringList pressed;
    QRectF keyBox;
};

TEST_F(KeyboardTest, AKeyKeepsItsTouchAndAHiddenKeyboardTakesNone)
{
    auto& keyboard = root.add<OnScreenKeyboard>(OPTIONS);
    EXPECT_EQ(keyboard.getStatus(), std::nullopt);
    present(keyboard);
    // An empty listener does not replace the one set before: the touches below still arrive in
    // `pressed`.
    keyboard.setListener({});

    tapText(u"Й"_qs);
    // The finger leaves the key before it is lifted, yet the touch is reported for the key where
    // it began. The text then holds one letter, not two, as it keeps the last key and not a word.
    drag(keyBox.center(), keyBox.center() + QPointF(100, 50));
    EXPECT_EQ(pressed, QStringList({u"Й"_qs, u"Й"_qs}));
    EXPECT_EQ(keyboard.getText(), u"Й"_qs);
    // Saved now, because the arrow keys tapped next will move `keyBox`.
    const QPointF letter = keyBox.center();

    tapImage(u"Images/arrow-left.png"_qs);
    EXPECT_TRUE(keyboard.getText().isEmpty());
    tapImage(u"Images/arrow-down.png"_qs);
    EXPECT_EQ(keyboard.getStatus(), OnScreenKeyboard::Status::hide);
    tap(letter);
    // Two letters and two arrows make four. The tap on the hidden keyboard adds nothing.
    EXPECT_EQ(pressed.size(), 4);

    const Ref<Panel> panel = keyboard.panel();
    keyboard.destroy();
    // The panel is not gone at once; the reference turns empty when the removal has been carried
    // out.
    wait(200ms);
    EXPECT_FALSE(panel);
}

TEST_F(KeyboardTest, EachLookHasItsKeys)
{
    // Three rows share a quarter of the height less 6. Twelve wide keys share 320 less 11 gaps of
    // 2, which is about 24.8 each; fourteen narrow ones share 320 less 13 gaps, which is 21.
    constexpr double HEIGHT = (CONTENT_HEIGHT / 4 - 6) / 3;
    constexpr double WIDE = (320.0 - 22) / 12;
    constexpr double NARROW = (320.0 - 26) / 14;
    const auto expectFirstKey = [&](Keyboard& keyboard, const QString& look, double left, QSizeF size) {
        present(keyboard);
        shot(u"keyboard-"_qs + look);
        tapText(u"Й"_qs);
        EXPECT_NEAR(keyBox.left(), left, 0.1) << qPrintable(look);
        EXPECT_NEAR(keyBox.width(), size.width(), 0.1) << qPrintable(look);
        EXPECT_NEAR(keyBox.height(), size.height(), 0.1) << qPrintable(look);

        // A turn of the screen takes the keys away, whichever look they have. The keyboard is then
        // removed so that the next look starts on an empty root.
        loop.orientation.emit();
        wait(200ms);
        EXPECT_FALSE(seesText(u"Й"_qs)) << qPrintable(look);
        keyboard.removeSelf();
    };
    const auto newer = [&](const KeyboardExtras& extras) -> Keyboard& {
        return root.add<OnScreenKeyboard>(OPTIONS, extras);
    };
    expectFirstKey(newer({.TYPE = 3, .WIDEKEYBOARD = 2}), u"default"_qs, 0, {WIDE, HEIGHT});
    // Here the letter is second in its row, so it begins one key and one gap from the edge, at 21
    // + 2 = 23.
    expectFirstKey(newer({.WIDEKEYBOARD = 0, .QBAR_HEIGHT = 64}), u"narrow"_qs, NARROW + 2, {NARROW, HEIGHT});
    expectFirstKey(newer({.TYPE = 2}), u"pictures"_qs, 0, {WIDE - 2, HEIGHT - 10});
    expectFirstKey(root.add<OnScreenKeyboard2>(OPTIONS), u"older"_qs, NARROW + 2, {NARROW - 2, HEIGHT - 10});
}

TEST_F(KeyboardTest, TheQuestionBarCarriesArrowsAndButtons)
{
    const QString cart = u"Images/cart-default.png"_qs;
    std::vector<QuestionStep> steps;
    int cartTaps = 0;
    // A tap brings more than one event, so only its end is counted.
    const auto onCart = [&](const ui::TouchEvent& event) {
        cartTaps += event.isEnded() ? 1 : 0;
        return true;
    };
    auto& keyboard = root.add<OnScreenKeyboard>(
        OPTIONS, KeyboardExtras{.AUTOAIM_FUNCTION = [&](QuestionStep step) { steps.push_back(step); },
                                .SHOWQUESTION = false,
                                .QBAR_BUTTONS_OPTIONS = {{.align = ui::Align::Right, .buttons = {{cart, onCart}}}}});
    present(keyboard);
    shot(u"keyboard-buttons"_qs);
    // The message was set by `present` but stays hidden, while the bar itself is still there with
    // its arrows and the cart.
    EXPECT_FALSE(seesText(u"Домашний зверь (3)"_qs));

    tapImage(u"Images/next-question.png"_qs);
    tapImage(u"Images/previous-question.png"_qs);
    tapImage(cart);
    EXPECT_EQ(steps, (std::vector{QuestionStep::next, QuestionStep::previos}));
    EXPECT_EQ(cartTaps, 1);

    // This takes away the arrows and leaves the added cart. Hiding the whole bar removes the cart
    // too.
    keyboard.hideQuestionBarButtons();
    EXPECT_TRUE(seesImage(cart) && !seesImage(u"Images/next-question.png"_qs));
    keyboard.hideQuestionBar();
    EXPECT_FALSE(seesImage(cart));
}

} // namespace
} // namespace kormela::puzzle
