/*
 * Builds the shop's screen and then does what the presenter asks of it through IView. Control goes
 * round: create() draws the fixed parts and hands the scene to the presenter, which sends the
 * products, the balance and the countdowns, while taps on the rows go back to it. showShopList()
 * lays the base for the rest of the list: the sale line and the tutorial are added on top of its
 * rows. The video row is null before the first list and after leaving has begun, so the methods
 * that need it test it first.
 */
#include "screens/shop/ShopScene.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/ScrollView.h"
#include "kit/ActionBar.h"
#include "kit/AudioPlayer.h"
#include "kit/Func.h"
#include "kit/navigation/BackEvent.h"
#include "kit/routes/SocialRoutes.h"
#include "platform/Device.h"
#include "platform/DpiLib.h"
#include "platform/NetworkConnection.h"
#include "screens/shop/IconsShopManager.h"
#include "screens/shop/ItemShopView.h"
#include "screens/shop/RevardVideoView.h"
#include "screens/shop/ShopPresenter.h"
#include "screens/shop/Timer.h"
#include "screens/shop/VideoAlerts.h"

#include <algorithm>
#include <utility>

namespace kormela::shop {
namespace {

constexpr double INFO_BAR_HEIGHT = 32;
constexpr double SALE_LINE_HEIGHT = 26;
constexpr double MARGIN = 8;
// How far a finger may stray, before conversion for the device's density, and still count as a
// tap.
constexpr double DRAG_POINTS = 16;

const Alert NO_PRODUCTS{
    u"Ошибка"_qs,
    u"К сожалению не удалось получить список товаров, проверьте, пожалуйста, подключение к интернету"_qs,
    {u"Ок"_qs}};
const Alert NO_NETWORK{u"Внимание"_qs, u"Отсутствует соединение с интеренетом"_qs, {u"OK"_qs}};

} // namespace

void ShopScene::create(const ShopParams& params)
{
    view().addBackdrop(BLACK);
    addInfoBar();
    addList();
    addLoadingText();
    addActionBar();
    // This comes last because setCountHitns(), showShopList() and setLoadingInfoMessage() use
    // balance_, list_ and loadingText_ without a null check, and the presenter may call them as
    // soon as it has the view.
    with_.presenter.init({*this, *this}, params);
}

void ShopScene::show(ui::Phase phase)
{
    // The scene joins the back stack once per showing, while the presenter hears of both phases.
    if (phase == ui::Phase::Will)
        with_.backEvent.addToStack();
    with_.presenter.onShow(phase);
}

// Runs once before the fade and once after it. The presenter is told first in both cases, while
// the rows are still there.
void ShopScene::hide(ui::Phase phase)
{
    with_.presenter.onHide(phase);
    if (phase == ui::Phase::Did) {
        // With the scene removed, the next visit goes through create() again.
        navigator().removeScene(routes::shop);
        return;
    }
    // Nothing of the shop counts on while it fades out.
    if (videoRow_)
        std::exchange(videoRow_, nullptr)->removeSelf();
    if (saleTimer_)
        saleTimer_->cancelTimer();
}

void ShopScene::addInfoBar()
{
    constexpr QSizeF LAMP{24, 29};
    const QRectF safe = screen().safeRect();
    const QRectF bar =
        view().addRect({safe.bottomLeft(), ui::BOTTOM_LEFT}, {safe.width(), INFO_BAR_HEIGHT}, WINDOW_COLOR).bounds();
    view().addImage({bar.right() - 4, bar.center().y(), ui::RIGHT}, u"Images/shop-lamp.png"_qs, LAMP);
    // The text's width keeps it off the lamp. On a bar 320 wide it spans 8 to 280, and the lamp
    // 292 to 316.
    view().addText({bar.left() + MARGIN, bar.center().y(), ui::LEFT},
                   u"Подсказки позволяют открывать буквы в сканворде."_qs,
                   {.font = FONT_REGULAR, .size = 10, .color = BLACK, .width = bar.width() - 2 * LAMP.width()});
}

void ShopScene::addList()
{
    // The list gets what lies between the action bar and the info bar.
    const QRectF area = screen().safeRect().adjusted(0, ActionBar::getDefaultHeight(), 0, -INFO_BAR_HEIGHT);
    list_ = &view().addWidget<ui::ScrollView>({area.topLeft(), ui::TOP_LEFT},
                                              {.size = area.size(), .backgroundColor = SCANWORD_LIST_COLOR});
}

void ShopScene::addLoadingText()
{
    loadingText_ = &view().addText(ScreenGeometry::center, u"Загрузка"_qs,
                                   {.font = FONT_BOLD, .size = CONTENT_WIDTH / 10, .color = BLACK});
}

void ShopScene::addActionBar()
{
    constexpr double BUTTON = ActionBar::getButtonSize();
    auto& bar = view().add<ActionBar>(ActionBar::Options{.color = BLACK});
    bar.addBackAndTitle({.text = u"МАГАЗИН"_qs, .x = BUTTON + MARGIN, .color = WHITE, .font = FONT_REGULAR}, [this] {
        with_.backEvent.toPrevScene();
        playButtonSound();
    });
    // The button has an empty handler: it serves as the picture behind the balance.
    const QRectF hint =
        bar.addButton(screen().safeRect().width() - BUTTON - MARGIN, ActionBar::imagesOf(u"hint"_qs), [] {}).bounds();
    // The number stands on the lamp's globe.
    balance_ = &bar.addText(hint.center() - QPointF(0, 0.11 * BUTTON), {}, {.font = FONT_REGULAR, .size = 12});
}

// The text is set before it is fitted, as the fit depends on how many digits there are.
void ShopScene::setCountHitns(int count)
{
    constexpr double ROOM = 0.35 * ActionBar::getButtonSize();
    balance_->setText(QString::number(count));
    func::resizeText(*balance_, {ROOM, ROOM});
}

// The scene itself never takes this text away, so it stays until the presenter sends another.
void ShopScene::setLoadingInfoMessage(const QString& text)
{
    loadingText_->setText(text);
}

// May be called again: the list is rebuilt from nothing, which also drops a sale line or tutorial
// shade from before. For that reason showSaleTimer() and showTutorial() have to come after it.
void ShopScene::showShopList(const std::vector<Product>& products)
{
    // The pointers go together with the rows they point to.
    productRows_.clear();
    list_->content().clear();

    const auto onTapVideo = [this] {
        with_.presenter.onTapRevardVideo();
        playButtonSound();
    };
    videoRow_ = &list_->content().addWidget<RevardVideoView>({list_->width() / 2, 0},
                                                             {.touchWidth = list_->width(), .listener = onTapVideo});
    for (const Product& product : products)
        productRows_.push_back(&addProductRow(product));
    // The rows start right below the video row. showSaleTimer() moves them down later if there is
    // a sale.
    stackProductRows(videoRow_->rowHeight());
}

ItemShopView& ShopScene::addProductRow(const Product& product)
{
    const IconsShopManager icons(IconsShopList);
    // The listener holds its own copy of the product, because it runs long after the caller's
    // vector may be gone.
    ItemShopView::Options row{.info = product,
                              .touchWidth = list_->width(),
                              .listener = [this, product](const auto& event) { onTouchProductRow(product, event); }};
    // A product with a count is a pack of hints, one without is the removal of ads.
    if (product.count) {
        row.icon = icons.getHintIconByCount(*product.count);
        row.descriptionLine1 = QString::number(*product.count);
        row.descriptionLine2 = u"подсказок"_qs;
    } else {
        row.icon = icons.getRemoveAdIcon();
        row.descriptionLine1 = u"Убрать\nрекламу"_qs;
    }
    return list_->content().add<ItemShopView>(row);
}

// Puts the rows one under another from `top` and makes the list just high enough to scroll to the
// last. Two rows of height H stand at top and top + H, and the scroll height is top + 2H. Without
// rows it is `top` itself.
void ShopScene::stackProductRows(double top)
{
    for (ItemShopView* row : productRows_) {
        row->setPosition({list_->width() / 2, top});
        top += ItemShopView::HEIGHT;
    }
    list_->setScrollHeight(top);
}

void ShopScene::onTouchProductRow(const Product& product, const ui::TouchEvent& event)
{
    // A finger that has moved too far means scrolling, so the list takes over the touch and the
    // row does not buy anything.
    if (event.phase == ui::TouchPhase::Moved && event.hasMovedBeyond(DpiLib::dpi(with_.device.info(), DRAG_POINTS)))
        return list_->takeFocus(event);
    if (!event.isEnded())
        return;
    // The sound answers a tap on an inactive product too, but the presenter hears only of active
    // ones.
    playButtonSound();
    if (product.isActive)
        with_.presenter.onTapPriceItem(product);
}

void ShopScene::showSaleTimer(Seconds seconds)
{
    if (!videoRow_)
        return;
    ui::Group& line = list_->content().addGroup();
    const ui::Text& label = line.addText({0, 0, ui::BOTTOM_LEFT}, u"До конца скидки осталось:"_qs,
                                         {.font = FONT_REGULAR, .size = 16, .color = BLACK});
    saleTimer_ = line.addWidget<Timer>(
        {label.bounds().right(), -0.5},
        {.seconds = seconds, .fontNum = FONT_REGULAR, .fontText = FONT_REGULAR, .fontSize = 14, .color = BLACK});

    // It has a line of its own, so that it covers neither the video row nor the first price.
    const double bottom = videoRow_->rowHeight() + SALE_LINE_HEIGHT;
    // Scaling comes before placing, since centring needs the final width. In a list 320 wide, a
    // line of 390 is scaled by 312 / 390 = 0.8 and starts at (320 - 312) / 2 = 4. A line that fits
    // keeps its size.
    line.setScale(std::min(1.0, (list_->width() - MARGIN) / line.width()));
    line.setPosition({(list_->width() - line.bounds().width()) / 2, bottom - 3});
    stackProductRows(bottom);
}

void ShopScene::startVideoCountdown(Seconds seconds)
{
    if (videoRow_)
        videoRow_->showColldown(seconds);
}

void ShopScene::blinkRewardedVideo()
{
    if (videoRow_)
        videoRow_->blink();
}

// The network is checked before the question, so a player without a connection is not offered a
// video. Any answer but the first button leaves things as they are.
void ShopScene::showVideoInfo()
{
    if (!with_.networkConnection.isAvailable())
        return with_.nativeUi.showAlert(NO_NETWORK);
    with_.nativeUi.showAlert(*this, VIDEO_QUESTION, [this](int button) {
        if (button == WATCH_VIDEO_BUTTON)
            with_.presenter.confirmShowRevardVideo();
    });
}

void ShopScene::showMessageVideoNotAvailable()
{
    with_.nativeUi.showAlert(VIDEO_NOT_AVAILABLE);
}

void ShopScene::showMessageCacheNotExist()
{
    with_.nativeUi.showAlert(NO_PRODUCTS);
}

void ShopScene::showInfoAuthorizeRecomend()
{
    navigator().showOverlay(routes::recommendedAuthorize);
}

// Darkens the list except for the first pack of hints, which is raised above the shade and so can
// still be tapped. Without such a pack nothing is shaded or locked.
void ShopScene::showTutorial()
{
    const auto firstPack =
        std::ranges::find(productRows_, ShopItemType::Hint, [](const ItemShopView* row) { return row->info().type; });
    if (firstPack == productRows_.end())
        return;
    ui::Rect& shade = list_->content().addRect({0, 0, ui::TOP_LEFT}, screen().actualSize(), BLACK.withAlpha(0.3));
    shade.blockTouches();
    tutorialShade_ = shade;
    (*firstPack)->toFront();
    // The shade covers one screen of the content and would move along with it if the list
    // scrolled.
    list_->setIsLocked(true);
}

// May also be called when showTutorial() found no pack: the missing shade is skipped.
void ShopScene::hideTutorial()
{
    if (tutorialShade_)
        tutorialShade_->removeSelf();
    list_->setIsLocked(false);
}

void ShopScene::showHowToBuyInfo()
{
    navigator().showOverlay(routes::howToBuy2, {}, ui::fade());
}

void ShopScene::playButtonSound()
{
    if (isSoundAllowed_)
        with_.audioPlayer.playSound(Sound::Button);
}

} // namespace kormela::shop
