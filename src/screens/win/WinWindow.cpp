#include "screens/win/WinWindow.h"

#include "engine/Display.h"
#include "kit/Dialog.h"

namespace kormela::win {
namespace {

ui::DisplayObject& addWord(ui::Group& line, const TitleWord& word)
{
    if (word.text.isEmpty())
        return line.addImage({}, u"Images/Win/ne.png"_qs, QSizeF(2 * word.fontSize, 2 * word.fontSize));
    return line.addText({}, word.text, {.font = word.font, .size = word.fontSize, .color = word.color});
}

} // namespace

ui::Rect& addWindow(ui::Group& view)
{
    constexpr double CORNER_RADIUS = 10;
    view.addBackdrop(SCANWORD_SHADING_COLOR);
    return dialog::addPanel(view, WINDOW.size(), WHITE, CORNER_RADIUS);
}

ui::Group& addTitleLine(ui::Group& parent, double y, const TitleLine& words)
{
    constexpr double SPACE_IN_FONT_SIZES = 0.3;
    ui::Group& line = parent.addGroup({MIDDLE_X, y});
    double left = 0;
    for (const TitleWord& word : words) {
        ui::DisplayObject& drawn = addWord(line, word);
        drawn.setX(left + drawn.width() / 2);
        drawn.setRotation(word.rotation);
        left += drawn.width() + SPACE_IN_FONT_SIZES * word.fontSize;
    }
    line.setAnchorChildren(true);
    return line;
}

void addRays(ui::Group& parent, double y, const Rays::Options& options, ui::DisplayObject* item)
{
    auto& rays = parent.add<Rays>(item, options);
    rays.setY(y);
    rays.show();
}

QSizeF figureSize(double height)
{
    return {height * 482 / 448, height};
}

void addFigure(ui::Group& view, const QString& picture, const Rays::Options& options)
{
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
    addRedButton(parent, {MIDDLE_X - HALF_GAP, top, ui::TOP_RIGHT}, u"ПРОПУСТИТЬ"_qs, SIZE, FONT_SIZE,
                 std::move(onSkip));
    return addRedButton(parent, {MIDDLE_X + HALF_GAP, top, ui::TOP_LEFT}, u"ДАЛЕЕ"_qs, SIZE, FONT_SIZE,
                        std::move(onNext));
}

} // namespace kormela::win
