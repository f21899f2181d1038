/*
 * Adds the common parts of the win windows to whatever group the caller passes, and keeps no state
 * of its own. Title lines are measured and laid out word by word, with cards behind some of them.
 * Figures and buttons are placed relative to `WINDOW` and its middle. The references returned let
 * a window go on adjusting what was added.
 */
#include "screens/win/WinWindow.h"

#include "engine/Display.h"
#include "kit/Dialog.h"

#include <algorithm>

namespace kormela::win {
namespace {

bool isWhite(const TitleWord& word)
{
    return word.color == WHITE;
}

ui::DisplayObject& addWord(ui::Group& line, const TitleWord& word, bool needsCard)
{
    constexpr double CARD_PADDING = 5;
    constexpr double CARD_HEIGHT = 22;
    // A word without text stands for a picture, a square of twice the font size: 24 by 24 at size
    // 12. It never gets a card.
    if (word.text.isEmpty())
        return line.addImage({}, u"Images/Win/ne.png"_qs, QSizeF(2 * word.fontSize, 2 * word.fontSize));

    // Text and card share a group, so that they are moved and rotated as one.
    ui::Group& drawn = line.addGroup();
    const ui::Text& text =
        drawn.addText({}, word.text, {.font = word.font, .size = word.fontSize, .color = word.color});
    // The card's width depends on the text, so the text is made first and the card then put behind
    // it. A text 40 wide gets a card of 50.
    if (needsCard)
        addCard(drawn, {}, {text.width() + 2 * CARD_PADDING, CARD_HEIGHT}).toBack();
    return drawn;
}

} // namespace

ui::Rect& addWindow(ui::Group& view)
{
    constexpr double CORNER_RADIUS = 10;
    // Added before the panel, which must lie above the shading.
    view.addBackdrop(SCANWORD_SHADING_COLOR);
    return dialog::addPanel(view, WINDOW.size(), WHITE, CORNER_RADIUS);
}

ui::Rect& addCard(ui::Group& parent, const ui::Place& place, QSizeF size)
{
    constexpr double CORNER_RADIUS = 6;
    constexpr Color CREAM = Color::bytes(255, 252, 233);
    return parent.addRoundedRect(place, size, CORNER_RADIUS, CREAM);
}

ui::Group& addTitleLine(ui::Group& parent, double y, const TitleLine& words)
{
    ui::Group& line = parent.addGroup({MIDDLE_X, y});
    // Decided for the whole line: one without a white word gets no cards, whatever its colours.
    const bool hasWhite = std::ranges::any_of(words, isWhite);
    double left = 0;
    for (const TitleWord& word : words) {
        ui::DisplayObject& drawn = addWord(line, word, hasWhite && !isWhite(word));
        // A word is placed by its centre. With widths 40 and 30 and a space of 4, the centres fall
        // at 20 and 59.
        drawn.setX(left + drawn.width() / 2);
        drawn.setRotation(word.rotation);
        // The space follows a word's card, which would otherwise lie over the next word.
        left += drawn.width() + ui::Text::spaceWidth(line.stage(), {.font = word.font, .size = word.fontSize});
    }
    // The words were laid out rightwards from zero; this centres them on the group's position.
    line.setAnchorChildren(true);
    return line;
}

void addRays(ui::Group& parent, double y, const Rays::Options& options, ui::DisplayObject* item)
{
    auto& rays = parent.add<Rays>(item, options);
    // The rays centre themselves on the screen when constructed, so only the height is left to
    // set.
    rays.setY(y);
    rays.show();
}

QSizeF figureSize(double height)
{
    // Evaluated from the left in floating point, so the ratio is not cut to an integer: a height
    // of 224 gives a width of 241.
    return {height * 482 / 448, height};
}

void addFigure(ui::Group& view, const QString& picture, const Rays::Options& options)
{
    // In a window 400 high this is 145 below the centre. The figure, 100 high, then ends at 195,
    // just inside the edge at 200.
    const double y = WINDOW.center().y() + 0.35 * WINDOW.height() + 5;
    addRays(view, y, options);
    view.addImage({MIDDLE_X, y}, picture, figureSize(WINDOW.height() / 4));
}

ui::Button& addRedButton(ui::Group& parent, const ui::Place& place, const QString& label, QSizeF size, double fontSize,
                         std::function<void()> onRelease)
{
    return dialog::addRoundedButton(parent, place,
                                    {.label = label,
                                     .size = size,
                                     .color = RED,
                                     .overColor = RED,
                                     .cornerRadius = 15,
                                     .font = FONT_BOLD,
                                     .fontSize = fontSize},
                                    std::move(onRelease));
}

ui::Button& addSkipAndNext(ui::Group& parent, double top, std::function<void()> onSkip, std::function<void()> onNext)
{
    constexpr QSizeF SIZE{100, 24};
    constexpr double FONT_SIZE = 12;
    constexpr double HALF_GAP = 10;
    // Anchored by its right corner as the other is by its left, so the pair stays symmetrical: 20
    // apart and 220 wide in all.
    addRedButton(parent, {MIDDLE_X - HALF_GAP, top, ui::TOP_RIGHT}, u"ПРОПУСТИТЬ"_qs, SIZE, FONT_SIZE,
                 std::move(onSkip));
    return addRedButton(parent, {MIDDLE_X + HALF_GAP, top, ui::TOP_LEFT}, u"ДАЛЕЕ"_qs, SIZE, FONT_SIZE,
                        std::move(onNext));
}

} // namespace kormela::win
