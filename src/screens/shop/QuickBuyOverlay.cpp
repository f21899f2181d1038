/*
 * Lays out the quick buy dialog from top to bottom and passes its taps to the presenter, which
 * answers through the view's interface. The texts and the buttons hand down the height at which
 * they end, so a longer message moves what follows. The row for the video is made last in
 * creation, and the calls that start its countdown rely on it. The dialog itself decides nothing
 * about hints, purchases or waiting.
 */
#include "screens/shop/QuickBuyOverlay.h"

#include "base/Constants.h"
#include "base/Error.h"
#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/Func.h"
#include "screens/shop/QuickBuyPresenter.h"
#include "screens/shop/RevardVideoView.h"
#include "screens/shop/VideoAlerts.h"

#include <utility>

namespace kormela::shop {
namespace {

// The size as the player sees it, after the panel has been turned.
constexpr QSizeF PANEL{CONTENT_WIDTH * 0.83, CONTENT_WIDTH * 0.65};
constexpr double CENTER_X = ScreenGeometry::centerX;
constexpr Color PALE_BLUE = Color::bytes(224, 240, 248);
constexpr Color BLUE = Color::bytes(0, 120, 190);

} // namespace

void QuickBuyOverlay::create(const QuickBuyParams& params)
{
    // The scene's name is where the dialog goes when it closes. Checking it first makes a wrong
    // call fail on opening, before the presenter is given this view.
    if (params.scene.isEmpty())
        throw Error(u"event.params.scene must be exists"_qs);
    presenter_.create({*this, *this});

    // The panel is turned by 270 degrees below, which swaps its sides. It is therefore made with
    // width and height exchanged, and ends up 0.83 of the content's width across and 0.65 high.
    ui::Rect& panel = dialog::addPanel(view(), PANEL.transposed(), WHITE, 10);
    panel.setFillPicture(resource(u"Images/Win/background-best.png"_qs));
    panel.setRotation(270);
    const double textsBottom = addTexts(params);
    const double buttonsBottom = addButtons(textsBottom + 15);
    addVideoRow(buttonsBottom + PANEL.height() * 0.1);
}

void QuickBuyOverlay::show(ui::Phase phase)
{
    // The presenter may start the countdown within this very call, and that uses the row. Without
    // a row it must not be told of the showing.
    if (phase == ui::Phase::Will && videoRow_)
        presenter_.onShow();
}

void QuickBuyOverlay::hide(ui::Phase phase)
{
    // Both phases go through. The presenter picks the one it needs.
    presenter_.onHide(phase);
}

double QuickBuyOverlay::addTexts(const QuickBuyParams& params)
{
    const double panelTop = ScreenGeometry::centerY - PANEL.height() / 2;
    const ui::Text& title =
        view().addText({CENTER_X, panelTop + 32}, params.title, {.font = FONT_BOLD, .size = 16, .color = PALE_BLUE});
    // Placed by the title's real height: a title 20 high at 100 puts the message at 130.
    const ui::Text& message = view().addText({CENTER_X, title.y() + title.height() * 1.5}, params.message,
                                             {.font = FONT_REGULAR,
                                              .size = 18,
                                              .color = PALE_BLUE,
                                              .width = CONTENT_WIDTH * 0.8,
                                              .align = ui::Align::Center});
    return message.bounds().bottom();
}

double QuickBuyOverlay::addButtons(double top)
{
    static constexpr QSizeF SIZE{110, 38};
    // The handler's type is left open because each lambda has a type of its own.
    const auto addButton = [&](double x, const QString& label, const QString& file, Color color, auto onRelease) {
        view().addWidget<ui::Button>({x, top, ui::TOP}, {.size = SIZE,
                                                         .defaultFile = file,
                                                         .label = label,
                                                         .font = FONT_BOLD,
                                                         .fontSize = 20,
                                                         .labelColor = color,
                                                         .onRelease = std::move(onRelease)});
    };
    // A quarter of the panel to either side of the centre puts a button in the middle of each
    // half.
    const double offset = PANEL.width() / 4;
    addButton(CENTER_X - offset, u"НЕТ"_qs, u"Images/button_no.png"_qs, BLUE, [this] { presenter_.onCancelTap(); });
    addButton(CENTER_X + offset, u"ДА"_qs, u"Images/button_yes.png"_qs, WHITE, [this] { presenter_.onBuyTap(); });
    return top + SIZE.height();
}

void QuickBuyOverlay::addVideoRow(double top)
{
    // Outside a list the row has neither a press colour nor a divider. Its touch area spans the
    // whole panel, although the picture takes only 0.9 of it.
    videoRow_ = &view().addWidget<RevardVideoView>({CENTER_X, top}, {.width = PANEL.width() * 0.9,
                                                                     .touchWidth = PANEL.width(),
                                                                     .isInList = false,
                                                                     .listener = [this] { presenter_.onVideoTap(); }});
    ui::Text& text = videoRow_->textVideo();
    func::resizeText(text, PANEL, 0.7);
    // Replaces the place that the row chose for its text. The x is counted from the row's middle,
    // so the text starts 0.27 of the panel's width to the left of it.
    text.setPlace({-PANEL.width() * 0.27, text.y(), ui::LEFT});
}

void QuickBuyOverlay::startVideoCountdown()
{
    videoRow_->deactivate();
}

void QuickBuyOverlay::onTimerInit(Seconds seconds)
{
    // This must come first. It changes the caption, whose width is measured below, and it places
    // the countdown by the row's own rule, which the last line then overrides. A caption that
    // starts at -70 and is 100 wide puts the countdown at 31.
    videoRow_->showColldown(seconds);
    const ui::Text& text = videoRow_->textVideo();
    videoRow_->timerDesc().setPlace({text.bounds().left() + 1.01 * text.width(), text.y(), ui::LEFT});
}

void QuickBuyOverlay::showVideoAlert()
{
    // The number of the pressed button goes to the presenter unjudged. It alone knows which one
    // means yes.
    nativeUi_.showAlert(*this, VIDEO_QUESTION, [this](int button) { presenter_.onTapVideoAlert(button); });
}

void QuickBuyOverlay::showMessageVideoShownNotAllowed()
{
    nativeUi_.showAlert({u"Просмотр временно не доступен"_qs, u"Просмотр видео будет доступен позже"_qs, {u"Ok"_qs}});
}

void QuickBuyOverlay::showMessageVideoNotAvailable()
{
    nativeUi_.showAlert(VIDEO_NOT_AVAILABLE);
}

void QuickBuyOverlay::gotoParentScene()
{
    // Goes to the scene named by whoever opened the dialog, and gives it no parameters.
    navigator().gotoSceneNamed(params().scene, {});
}

} // namespace kormela::shop
