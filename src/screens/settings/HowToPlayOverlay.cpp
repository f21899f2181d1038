/*
 * Explains the rules in a window and starts the example puzzle. Every measure inside follows from
 * WINDOW_SIZE: places are shares of the window, while type and buttons are multiples of UNIT. The
 * start button switches on help mode, which HowToPlayInfoOverlay switches off again when it is
 * destroyed.
 */
#include "screens/settings/HowToPlayOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/routes/PuzzleRoutes.h"
#include "model/settings/ConfigManager.h"
#include "screens/settings/LessonButton.h"

namespace kormela::settings {
namespace {

// Changing this rescales the whole content. At a height of 384, for example, UNIT would be 0.6 and
// the heading's 29 would become 17.4.
constexpr QSizeF WINDOW_SIZE{CONTENT_WIDTH * 0.9, CONTENT_HEIGHT * 0.8};
/// The window is drawn for a height of 640.
constexpr double UNIT = WINDOW_SIZE.height() / 640;

ui::TextStyle bold(double size, double width = 0)
{
    return {.font = FONT_BOLD, .size = size * UNIT, .width = width};
}

} // namespace

void HowToPlayOverlay::create(const ui::NoParams&)
{
    const QRectF window = dialog::addPanel(view(), WINDOW_SIZE).bounds();
    addRules(window);
    addButtons(window);
}

void HowToPlayOverlay::addRules(const QRectF& window)
{
    // Turns a share of the window's height into a y on the screen: 0 is the top edge, 1 the
    // bottom.
    const auto down = [&window](double share) { return window.top() + window.height() * share; };
    const double textWidth = window.width() * 0.9;

    ui::Text& title = view().addText({0, down(0.09), ui::LEFT}, u"Тормилья"_qs, bold(29));
    // Set only now because the indent is 6% of the title's own width, known once the text exists:
    // a title 100 wide starts 6 from the window's edge.
    title.setX(window.left() + title.width() * 0.06);
    const ui::Text& rules =
        view().addText({window.center().x(), down(0.22)},
                       u"Тормилья — это такой вид сканворда, в котором вам нужно выбрать ячейки таким образом, "
                       u"чтобы получить полноценное слово."_qs,
                       bold(21, textWidth));
    // The heading of the example and the closing line start at the left edge of the rules, so the
    // three line up.
    const double left = rules.bounds().left();
    view().addText({left, down(0.37), ui::LEFT}, u"Пример:"_qs, bold(29));
    // Scales 470 by 240 evenly until the width is 80% of the window's: in a window 288 wide the
    // picture is 230.4 by about 117.7.
    view().addImage({window.center().x(), down(0.42), ui::TOP}, u"Images/howtoplayNewTheme.png"_qs,
                    QSizeF(470, 240) * (window.width() * 0.8 / 470));
    view().addText({left, down(0.8), ui::LEFT}, u"Ваша цель — разгадать все слова"_qs, bold(19, textWidth));
}

void HowToPlayOverlay::addButtons(const QRectF& window)
{
    constexpr double CLOSE_SIDE = 38 * UNIT;
    // The centre lies 0.7 of a side in from the corner both ways, which leaves a gap of 0.2 of a
    // side, or 7.6 units.
    view().addWidget<ui::Button>(window.topRight() + QPointF(-CLOSE_SIDE, CLOSE_SIDE) * 0.7,
                                 {.id = u"howtoplay:close"_qs,
                                  .size = {CLOSE_SIDE, CLOSE_SIDE},
                                  .defaultFile = u"Images/button_close.png"_qs,
                                  .onRelease = [this] { closeOverlay(ui::fade(400ms)); }});

    constexpr QSizeF START_SIZE = QSizeF(240, 56) * UNIT;
    // The centre is three quarters of the button's height above the window's bottom, so a quarter,
    // 14 units, stays free below it.
    addLessonButton(view(), {window.center().x(), window.bottom() - START_SIZE.height() * 0.75},
                    {.size = START_SIZE,
                     .cornerRadius = 26 * UNIT,
                     .fillColor = LESSON_GREEN,
                     .strokeWidth = 2 * UNIT,
                     .strokeColor = LESSON_GREEN,
                     .label = u"Начать"_qs,
                     .fontSize = 29 * UNIT,
                     .onRelease = [this] { startExample(); }});
}

void HowToPlayOverlay::startExample()
{
    // Set before the change of scene, so that the grid already finds help mode on while it is
    // being created.
    config_.setHelpMode(true);
    // Has to precede gotoScene: in the reverse order it could hit the scene just opened.
    removePuzzleScenes(navigator());
    // The example is read from the resource folder, under its own path and with 0 as its id.
    navigator().gotoScene(routes::SceneGrid,
                          {.pathToScanword = u"Example/"_qs, .scanword_id = 0, .systemDirectory = Folder::Resource});
}

} // namespace kormela::settings
