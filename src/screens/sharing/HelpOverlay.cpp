/*
 * Shows the clue in a panel above a row of share buttons, and leaves the decisions to its
 * presenter. `create` hands itself over, and the presenter calls back to build the window at once
 * and to fill in the question later. The space measured while building is what the question is
 * later fitted to.
 */
#include "screens/sharing/HelpOverlay.h"

#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/Func.h"
#include "screens/sharing/HelpPresenter.h"
#include "screens/sharing/SocialButtonsRow.h"

namespace kormela::sharing {

void HelpOverlay::create(const HelpParams& params)
{
    presenter_.create({*this, lifetime()}, params);
}

void HelpOverlay::show(ui::Phase phase)
{
    presenter_.show(phase);
}

void HelpOverlay::createUI()
{
    const double width = screen().actualWidth * 0.9;
    const QRectF window = dialog::addPanel(view(), {width, width * 0.6}, dialog::PANEL_COLOR, width * 0.05).bounds();
    const auto& close = dialog::addCloseButton(view(), window, u"help:cancelButton"_qs, [this] { hideOverlay(); });
    const auto& title = view().addText({window.center().x(), close.y()}, u"Спросить подсказку"_qs,
                                       {.font = ui::SYSTEM_FONT_BOLD, .size = 16});

    const auto buttons = HelpPresenter::getSocialButtonList();
    // Five buttons with four gaps of a quarter side are six sides wide, hence the `+ 1`. With a
    // width of 330 and a cross of 30, the side is 50, the gap 12.5 and the row 300.
    const double side = (width - close.width()) / static_cast<double>(buttons.size() + 1);
    const auto& row = view().addWidget<SocialButtonsRow>(
        {window.center().x(), window.bottom() - close.height() / 2, ui::BOTTOM},
        {buttons, side, side / 4, [this](ShareChannel channel) { presenter_.onTapSocialButton(channel); }});

    // Measured from the finished title and row, so both must be placed before this.
    gap_ = {QPointF(window.left(), title.bounds().bottom()), QPointF(window.right(), row.bounds().top())};
    questionPlace_ = &view().addGroup(gap_.center());
}

void HelpOverlay::hideOverlay()
{
    closeOverlay(ui::fade(400ms));
}

void HelpOverlay::createQuestionPlaceAsImage(const File& picture)
{
    if (!questionPlace_)
        return;
    questionPlace_->clear();
    // A square of nine tenths of the gap's height leaves a twentieth of it free above and below.
    const double side = gap_.height() * 0.9;
    questionPlace_->addImage({}, picture, QSizeF(side, side)).setStroke(1, BLACK);
}

void HelpOverlay::createQuestionPlaceAsText(const QString& text)
{
    if (!questionPlace_)
        return;
    questionPlace_->clear();
    func::resizeText(
        questionPlace_->addText({}, text, {.size = 12, .width = gap_.width() * 0.8, .align = ui::Align::Center}),
        gap_.size());
}

} // namespace kormela::sharing
