/*
 * Draws alerts, toasts and the activity indicator in three groups of the stage's system layer,
 * created in that layer in the order indicator, alerts, toasts. An alert's card is built from top
 * to bottom: each part takes the height reached so far and returns the next, and the last value is
 * the height of the card. `alerts_` mirrors the views in the alert layer, so whatever closes an
 * alert has to remove both its entry and its view.
 */
#include "desktop/StageUi.h"

#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Clock.h"

#include <algorithm>

namespace kormela {
namespace {

constexpr double ALERT_WIDTH = 272;
constexpr double PADDING = 16;
constexpr double BUTTON_HEIGHT = 38;
constexpr double BUTTON_GAP = 8;
constexpr double TALLEST_MESSAGE = 280;
constexpr Color INK = Color::bytes(1, 38, 52);
constexpr Color ACCENT{0.07, 0.45, 0.72};

/// Each of the `addAlert...` functions starts at `top` and answers where the next part begins.
double addAlertTitle(ui::Group& card, const QString& title, double top)
{
    // Without a title the message starts at the same `top`, so no gap is left.
    if (title.isEmpty())
        return top;
    const ui::TextStyle style{
        .font = ui::SYSTEM_FONT_BOLD, .size = 18, .color = INK, .width = ALERT_WIDTH - 2 * PADDING};
    return card.addText({PADDING, top, ui::TOP_LEFT}, title, style).bounds().bottom() + PADDING / 2;
}

double addAlertMessage(ui::Group& card, const QString& message, double top)
{
    const double width = ALERT_WIDTH - 2 * PADDING;
    // The text is laid out before the page exists, because its height decides the page's size. Up
    // to 280 the page fits the text exactly; a taller message scrolls inside it.
    ui::Text& text = card.addText({0, 0, ui::TOP_LEFT}, message, {.size = 15, .color = INK, .width = width});
    auto& page = card.addWidget<ui::ScrollView>({PADDING, top, ui::TOP_LEFT},
                                                {.size = {width, std::min(text.height(), TALLEST_MESSAGE)}});
    page.content().insert(text);
    return page.bounds().bottom() + PADDING;
}

double addAlertButtons(ui::Group& card, const QStringList& labels, double top, const std::function<void(int)>& choose)
{
    const int count = static_cast<int>(labels.size());
    // Only a pair shares a row; any other number is stacked. The inner width is 272 - 32 = 240, so
    // a pair gets (240 - 8) / 2 = 116 each and a single column gets 240.
    const int columns = count == 2 ? 2 : 1;
    const double width = (ALERT_WIDTH - 2 * PADDING - (columns - 1) * BUTTON_GAP) / columns;
    double bottom = top;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        const ui::Place place(PADDING + column * (width + BUTTON_GAP), top + row * (BUTTON_HEIGHT + BUTTON_GAP),
                              ui::TOP_LEFT);
        bottom = card.addWidget<ui::Button>(place, {.size = {width, BUTTON_HEIGHT},
                                                    .cornerRadius = 8,
                                                    .fillColor = ACCENT.withAlpha(0.1),
                                                    .overFillColor = ACCENT.withAlpha(0.3),
                                                    .label = labels[i],
                                                    .font = ui::SYSTEM_FONT_BOLD,
                                                    .fontSize = 15,
                                                    .labelColor = ACCENT,
                                                    .onRelease = [choose, i] { choose(i); }})
                     .bounds()
                     .bottom();
    }
    return bottom + PADDING;
}

} // namespace

StageUi::StageUi(ui::Stage& stage)
    : stage_(stage), indicator_(stage.systemLayer().addGroup()), alertLayer_(stage.systemLayer().addGroup()),
      toasts_(stage.systemLayer().addGroup())
{
    // A toast lies over the game and must not swallow touches meant for what is under it.
    toasts_.setTouchable(false);
}

void StageUi::showAlert(Owner owner, const Alert& alert, AlertCallback onChosen)
{
    ui::Group& view = alertLayer_.addGroup();
    alerts_.push_back({alert, &view});
    // The entry and the view go before the callback runs, so a callback that asks for `alert()` or
    // opens another one no longer finds this one. The entry is found by its view, not taken from
    // the back, so its position does not matter. If the owner is gone, the alert still closes but
    // nobody is told.
    const auto choose = [this, &view, owner, onChosen](int button) {
        std::erase_if(alerts_, [&](const OpenAlert& open) { return open.view == &view; });
        view.removeSelf();
        if (onChosen && owner.isAlive())
            onChosen(button);
    };

    view.addBackdrop(BLACK.withAlpha(0.5));
    ui::Group& card = view.addGroup(ScreenGeometry::center);
    // For example, with no title, a message 20 high and one button: the message starts at 16, the
    // button at 16 + 20 + 16 = 52, and the card ends at 52 + 38 + 16 = 106.
    double top = addAlertTitle(card, alert.title, PADDING);
    top = addAlertMessage(card, alert.text, top);
    // An alert without buttons could not be closed by touch, so it gets an "OK", which reports
    // index 0.
    top = addAlertButtons(card, alert.buttons.isEmpty() ? QStringList{u"OK"_qs} : alert.buttons, top, choose);
    // The background is added last because only now is the height known, and then sent behind the
    // texts and buttons.
    card.addRoundedRect({0, 0, ui::TOP_LEFT}, {ALERT_WIDTH, top}, 14).toBack();
    card.setAnchorChildren(true);
}

void StageUi::showToast(const QString& text, ToastDuration duration)
{
    constexpr double WIDEST = 260;
    constexpr double TOP_MARGIN = 6;
    ui::TextStyle style{.size = 14, .align = ui::Align::Center};
    // One at a time: a pile of them would hide the title of the window that they announce.
    toasts_.clear();
    ui::Group& toast = toasts_.addGroup({ScreenGeometry::centerX, stage_.screen().safeRect().top() + TOP_MARGIN});
    // Measured first without a width, so a short text keeps a narrow bubble and only one wider
    // than 260 is wrapped.
    if (ui::Text(stage_, text, style).width() > WIDEST)
        style.width = WIDEST;
    const QSizeF size = toast.addText({}, text, style).size() + QSizeF(28, 16);
    toast.addRoundedRect({}, size, 16, Color::grey(0.15, 0.92)).toBack();
    toast.setAnchorChildren(true);
    toast.setAnchor(ui::TOP);

    // The delay is the time at full strength: a long toast starts to fade after 3.5 s and is
    // invisible at 3.7 s.
    toast.transitionTo({.time = 200ms, .delay = duration == ToastDuration::Long ? 3500ms : 2000ms, .alpha = 0});
    toastShown.emit(text);
}

void StageUi::setActivityIndicator(bool isOn)
{
    // Cleared in both cases, so that switching on twice does not leave two spinners.
    indicator_.clear();
    if (!isOn)
        return;
    constexpr int DOTS = 8;
    indicator_.addBackdrop(BLACK.withAlpha(0.35));
    ui::Group& spinner = indicator_.addGroup(ScreenGeometry::center);
    // Eight dots sit 45 degrees apart on a circle of radius 18, with opacity rising from 1/8 to 1.
    // Each tick below turns the ring by one dot, so a full turn takes 0.8 s.
    for (int i = 0; i < DOTS; ++i)
        spinner.addCircle(QTransform().rotate(360.0 * i / DOTS).map(QPointF(0, -18)), 4,
                          WHITE.withAlpha((i + 1.0) / DOTS));
    stage_.clock().every(spinner, 100ms, [&spinner] { spinner.setRotation(spinner.rotation() + 360.0 / DOTS); });
}

std::optional<Alert> StageUi::alert() const
{
    return alerts_.empty() ? std::nullopt : std::optional(alerts_.back().alert);
}

bool StageUi::dismissAlert()
{
    if (alerts_.empty())
        return false;
    // The view goes first, since `pop_back` drops the pointer to it.
    alerts_.back().view->removeSelf();
    alerts_.pop_back();
    return true;
}

} // namespace kormela
