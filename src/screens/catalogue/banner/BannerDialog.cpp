/*
 * Builds the download window and turns its buttons into `BannerStatus` values for one listener.
 * The constructor works from the outside in: the panel's bounds place the picture area, and these
 * two place the text, the bar, the status line and the buttons, so they must be set before the
 * helpers run. Afterwards the owner drives the window through the setters. Apart from the retry
 * button, which removes itself, no button changes the window; what follows a press is up to the
 * listener.
 */
#include "screens/catalogue/banner/BannerDialog.h"

#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressView.h"
#include "kit/Dialog.h"
#include "kit/Func.h"

namespace kormela::catalogue {
namespace {

constexpr double MARGIN = 10;
constexpr double ROW_HEIGHT = 32;
/// From the content area's left edge, which on a wide screen lies right of the screen's.
constexpr double BAR_LEFT = 15;
/// What the bar and the button leave between them.
constexpr double STATUS_HEIGHT = 23;
const QString LOADING = u"Загрузка..."_qs;

} // namespace

BannerDialog::BannerDialog(ui::Stage& stage, Listener listener) : Group(stage), listener_(std::move(listener))
{
    addBackdrop(BLACK.withAlpha(0.5));
    ui::Rect& panel = dialog::addPanel(*this, {0.98 * CONTENT_WIDTH, 0.7 * CONTENT_HEIGHT}, WHITE, 10);
    panel.setFillPicture(resource(u"Libs/Images/border_banner.jpg"_qs));
    panel_ = panel.bounds();

    // The 140 units taken off the height are 10 above the picture and 130 below it. The bar starts
    // 100 above the panel's bottom, which leaves 30 for the text between them.
    pictureArea_ = addRect({panel_.center().x(), panel_.top() + MARGIN, ui::TOP},
                           panel_.size() - QSizeF(2 * MARGIN, 140), Color::grey(0.914))
                       .bounds();
    addText({panel_.center().x(), pictureArea_.bottom(), ui::TOP},
            u"Мы загружаем целый выпуск сканвордов, чтобы Вы могли пользоваться ими без Интернета."_qs,
            {.size = 12, .color = BLACK, .width = pictureArea_.width(), .align = ui::Align::Center});
    addProgress();

    okButton_ = &addButton(u"Далее"_qs, [this](const ui::TouchEvent& event) {
        if (event.isEnded())
            listener_(BannerStatus::Ok);
    });
    // Made at once but hidden until `showComplete`, so the player cannot go on before the download
    // has ended.
    okButton_->setVisible(false);
    addCloseIcon();
}

void BannerDialog::addProgress()
{
    const QSizeF size(pictureArea_.width(), ROW_HEIGHT);
    // Measured up from the panel's bottom, the bar spans 100 to 68, the status plate 68 to 45 and
    // a button 42 to 10. A change to one height has to keep this stack from overlapping.
    bar_ = &addWidget<ui::ProgressView>(
        {BAR_LEFT, panel_.bottom() - 100, ui::TOP_LEFT},
        {.size = size,
         .isAnimated = true,
         .sheet = ui::ImageSheet(u"Libs/Images/progress_sheet_banner.png"_qs, {384, 64}, {64, 64}, 6),
         .capWidth = ROW_HEIGHT});
    // The bar starts full and the percentage empty, until the first call of `setProgress`.
    bar_->setProgress(1);
    const QRectF bar = bar_->bounds();
    percentText_ = &addText(bar.center(), {}, {.size = 14, .color = BLACK});

    const QRectF plate = addImage({bar.bottomLeft(), ui::TOP_LEFT}, u"Libs/Images/status-panel.png"_qs,
                                  QSizeF(size.width(), STATUS_HEIGHT))
                             .bounds();
    statusText_ = &addText(plate.center(), LOADING, {.size = 15});
}

ui::Button& BannerDialog::addButton(const QString& label, std::function<void(const ui::TouchEvent&)> onEvent)
{
    return addWidget<ui::Button>({panel_.center().x(), panel_.bottom() - MARGIN, ui::BOTTOM},
                                 {.size = {CONTENT_WIDTH - 2 * MARGIN, ROW_HEIGHT},
                                  .cornerRadius = 5,
                                  .fillColor = {0.475, 0.722, 0.2},
                                  .label = label,
                                  .fontSize = 17,
                                  .onEvent = std::move(onEvent)});
}

void BannerDialog::addCloseIcon()
{
    const QString picture = u"Libs/Images/button_close.png"_qs;
    // The icon's bottom right corner meets the panel's top right one, so it stands above the panel
    // and not over the picture. It is drawn at half its natural size.
    addWidget<ui::Button>({panel_.topRight(), ui::BOTTOM_RIGHT},
                          {.id = u"banner:closeButton"_qs,
                           .size = stage().pictures().open(resource(picture)).naturalSize / 2,
                           .defaultFile = picture,
                           .onRelease = [this] { listener_(BannerStatus::Close); }});
}

void BannerDialog::setProgress(double fraction)
{
    bar_->setProgress(fraction);
    // Read back from the bar, so that the text agrees with what the bar holds. The cast drops the
    // fraction: 0.999 reads as 99%, and 100% appears only at 1.
    percentText_->setText(u"%1%"_qs.arg(static_cast<int>(bar_->progress() * 100)));
}

void BannerDialog::setMessage(const QString& text)
{
    statusText_->setText(text);
}

void BannerDialog::showComplete()
{
    okButton_->setVisible(true);
    setMessage(u"Готово"_qs);
}

void BannerDialog::showNetworkError()
{
    setMessage(u"Проверьте подключение в Интернет"_qs);
    // Repeated failures renew the message but must not stack a second button on the first.
    if (retryButton_)
        return;
    retryButton_ = addButton(u"Повторить"_qs, [this](const ui::TouchEvent& event) {
        if (event.phase != ui::TouchPhase::Began)
            return;
        // The button goes and the text is reset before the listener hears of it. If the new
        // attempt fails inside that call, `showNetworkError` can then put both back without their
        // being undone here.
        retryButton_->removeSelf();
        setMessage(LOADING);
        listener_(BannerStatus::Retry);
    });
}

void BannerDialog::showPicture(const File& file, std::function<void()> onTouched)
{
    ui::Image& picture = addImage(pictureArea_.center(), file);
    // Whether the file is a picture shows only once the image has been made, so a failed one is
    // taken out again.
    if (!picture.isLoaded())
        return picture.removeSelf();
    func::fitImage(picture, pictureArea_.size(), true);
    picture.addTouchListener([onTouched = std::move(onTouched)](const ui::TouchEvent& event) {
        if (event.phase == ui::TouchPhase::Began)
            onTouched();
        return true;
    });
}

} // namespace kormela::catalogue
