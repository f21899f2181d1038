/*
 * Shows the tips of the lesson one step at a time in a window that fits its text. showMessage
 * stacks the texts of the present step in message_, and fitWindow then sizes the window and moves
 * the button under them. onOk empties the group, advances the step and moves the finger picture,
 * or closes the overlay after the last step. The window and the group must exist before the
 * buttons and the first message are added.
 */
#include "screens/settings/HowToPlayInfoOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/ActionBar.h"
#include "kit/Dialog.h"
#include "kit/routes/CatalogueRoutes.h"
#include "model/settings/ConfigManager.h"
#include "screens/settings/LessonButton.h"

#include <algorithm>

namespace kormela::settings {
namespace {

constexpr double MARGIN = 8;
constexpr double FINGER_SIDE = ActionBar::getDefaultHeight();
constexpr QSizeF OK_SIZE{115, 35};
constexpr int HINT_STEP = 3;
// Must match the highest step in TIPS: a tip with a higher one would never be shown.
constexpr int LAST_STEP = 4;

// One paragraph of a step. Fields left out in TIPS take these defaults, so a plain tip is regular,
// white, left-aligned and of size 15.
struct Tip {
    int step = 1;
    QStringView text;
    double size = 15;
    bool isBold = false;
    Color color = WHITE;
    ui::Align align = ui::Align::Left;
};

// Paragraphs of the same step appear from top to bottom in the order they have here.
constexpr Tip TIPS[] = {
    {1, u"Нажимая на ячейки, находящиеся в красной рамке, составьте слово", 17, true},
    {1, u"«СВИСТ»", 17, true, LESSON_GREEN},
    {1, u"(при неверном выделении цвет красный)", 17, true, Color::grey(0.7)},
    {2, u"Поздравляем!", 19, true, WHITE, ui::Align::Center},
    {2, u"Вы отгадали первое слово!"},
    {2, u"Теперь разгадайте оставшуюся часть кроссворда."},
    {3, u"Если во время разгадывания кроссворда возникли трудности, то вы можете открыть нужную букву, "
        u"воспользовавшись"},
    {3, u"ПОДСКАЗКОЙ.", 19, true, LESSON_GREEN},
    {4, u"Теперь для того чтобы воспользоваться подсказкой нажмите на ту букву, которую требуется открыть."},
};

} // namespace

void HowToPlayInfoOverlay::create(const HowToPlayInfoParams& params)
{
    // Brings a step outside 1 to 4 to the nearest end: 0 becomes 1 and 9 becomes 4. Otherwise no
    // tip would match and the window would be empty.
    step_ = std::clamp(params.message_step, 1, LAST_STEP);
    ui::Rect& window = view().addRect({params.x, params.y}, {params.width, params.height}, dialog::PANEL_COLOR);
    window.setStroke(2, BLACK);
    window.blockTouches();
    window_ = &window;
    message_ = &view().addGroup({ScreenGeometry::centerX, 0});

    // Beyond the screen's edge, which on a wide screen lies further out than that of the content.
    const QRectF edges = screen().rect();
    // The centre lies half a side past the edge, so the picture's near side just touches it and
    // nothing shows until onOk slides it in.
    finger_ = &view().addImage({edges.right() + FINGER_SIDE / 2, edges.bottom() - 1.5 * FINGER_SIDE},
                               u"Images/fingerNew.png"_qs, QSizeF(FINGER_SIDE, FINGER_SIDE));
    finger_->setRotation(180);
    if (params.hasButtons)
        addButtons();
    showMessage();
}

// Help mode, switched on by HowToPlayOverlay::startExample, ends with this overlay, both after the
// last tip and when the lesson is broken off.
void HowToPlayInfoOverlay::destroy()
{
    config_.setHelpMode(false);
}

void HowToPlayInfoOverlay::addButtons()
{
    constexpr double BAR_HEIGHT = 60;
    constexpr QSizeF FINISH_SIZE{300, 30};
    constexpr double LABEL_SIZE = 22;

    // The y of 0 is provisional: fitWindow sets the real one once the height of the text is known.
    okButton_ = &addLessonButton(view(), {window_->bounds().right() - MARGIN - OK_SIZE.width() / 2, 0},
                                 {.size = OK_SIZE,
                                  .cornerRadius = 25,
                                  .fillColor = LESSON_GREEN,
                                  .label = u"ОК"_qs,
                                  .fontSize = LABEL_SIZE,
                                  .onRelease = [this] { onOk(); }});

    const double bottom = screen().rect().bottom();
    view().addRect({ScreenGeometry::centerX, bottom, ui::BOTTOM}, {screen().actualWidth, BAR_HEIGHT},
                   dialog::PANEL_COLOR);
    // Its centre is 8 + 15 = 23 above the screen's bottom, so it covers 8 to 38 of the bar's 60.
    addLessonButton(view(), {ScreenGeometry::centerX, bottom - MARGIN - FINISH_SIZE.height() / 2},
                    {.size = FINISH_SIZE,
                     .cornerRadius = 15,
                     .fillColor = dialog::ButtonLook().color,
                     .label = u"ЗАКОНЧИТЬ ОБУЧЕНИЕ"_qs,
                     .fontSize = LABEL_SIZE,
                     .onRelease = [this] { navigator().gotoScene(routes::home, {}, ui::fade()); }});
}

void HowToPlayInfoOverlay::showMessage()
{
    for (const Tip& tip : TIPS) {
        // The group's height so far is the y of the next paragraph, which is why onOk must clear
        // the group before another step is shown.
        if (tip.step == step_)
            message_->addText({0, message_->height(), ui::TOP}, tip.text.toString(),
                              {.font = tip.isBold ? FONT_BOLD : FONT_REGULAR,
                               .size = tip.size,
                               .color = tip.color,
                               .width = window_->width() - 2 * MARGIN,
                               .align = tip.align});
    }
    fitWindow();
}

void HowToPlayInfoOverlay::fitWindow()
{
    // Text 100 high gives 100 + 16 + 35 = 151 with the button and 116 without.
    window_->setHeight(message_->height() + 2 * MARGIN + (okButton_ ? OK_SIZE.height() : 0));
    // The edges are read after setHeight, since a new height can move them.
    message_->setY(window_->bounds().top() + MARGIN);
    if (okButton_)
        okButton_->setY(window_->bounds().bottom() - MARGIN - OK_SIZE.height() / 2);
}

void HowToPlayInfoOverlay::onOk()
{
    constexpr Milliseconds BLINK_TIME = 150ms;

    message_->clear();
    // Returns before the increment, so step_ never passes LAST_STEP.
    if (step_ == LAST_STEP)
        return closeOverlay(ui::fade());

    ++step_;
    if (step_ == HINT_STEP) {
        // Only x is animated, so the finger slides in sideways at the height it was given in
        // create.
        finger_->transitionTo({.time = 300ms, .x = CONTENT_WIDTH - FINGER_SIDE + 10});
    } else if (step_ == LAST_STEP) {
        // Runs when the fade-out completes, so the blink takes 150 + 150 = 300 ms.
        const auto fadeIn = [this, BLINK_TIME] { finger_->transitionTo({.time = BLINK_TIME, .alpha = 1}); };
        finger_->transitionTo({.time = BLINK_TIME, .alpha = 0, .onComplete = fadeIn});
    }
    showMessage();
}

} // namespace kormela::settings
