/*
 * Puts the puzzle tiles, the download banner and the two popups on a scene, and turns what the
 * player does with them into calls on the presenter. The presenter answers through the ISeries
 * methods, so a tap on a tile goes out by onListTouch and may come back as startDownloadProgress.
 * addList has to run before the rest: it sets view_ and list_, which start as null and are used
 * without a check. The banner is a shared collaborator that hideList takes down, while the list
 * and popups are added to the scene's own view.
 */
#include "screens/catalogue/browser/CatalogueView.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "engine/Stage.h"
#include "kit/ActionBar.h"
#include "kit/AudioPlayer.h"
#include "kit/PopupMessage.h"
#include "kit/navigation/Panels.h"
#include "kit/routes/CatalogueRoutes.h"
#include "platform/Device.h"
#include "platform/DpiLib.h"
#include "platform/NativeUi.h"
#include "screens/catalogue/banner/Banner.h"
#include "screens/catalogue/browser/CataloguePresenter.h"
#include "screens/catalogue/tiles/ScanwordItemView.h"

namespace kormela::catalogue {
namespace {

/// The next page is asked for this far from the end of the list.
constexpr double PAGING_DISTANCE = 100;

} // namespace

// Keeps the popup colours for addPopup, which may run much later. `look` is taken by value so that
// its tile creator can be moved into the options.
void CatalogueView::addList(ui::Group& view, Look look)
{
    view_ = &view;
    popupColor_ = look.popupColor;
    popupBorderColor_ = look.popupBorderColor;
    // Only the top edge of the safe area moves, so the list loses the height of the bar and still
    // ends at the bottom: 600 units with a bar of 50 leave 550.
    const TileList::Options options{
        .listener = [this](const ListTouchEvent& event) { onListTouch(event); },
        .scanwordCreator = ScanwordItemView::create,
        .comingSoonCreator = std::move(look.comingSoonCreator),
        .countCols = SCANWORD_IN_ONE_LINE,
        .tileMarginBottom = look.tileMarginBottom,
        .frame = view.stage().screen().safeRect().adjusted(0, ActionBar::getDefaultHeight(), 0, 0),
        .backgroundColor = SCANWORD_LIST_COLOR};
    list_ = &view.add<ListScanwordsManager>(with_.list, options, SCANWORD_GAP_SIZE);
    // Inertia and the mouse wheel reach the end of the list without a touch.
    list_->scrolled.connect(*list_, [this] { loadMoreNearBottom(); });
}

// The presenter hears of both phases, but multitouch is switched off only in the Did phase.
void CatalogueView::showList(ui::Phase phase)
{
    presenter_.onShow(phase);
    if (phase == ui::Phase::Did)
        view_->stage().touches().setMultitouch(false);
}

// The tiles stay through the Will phase and are removed in the phase after it.
void CatalogueView::hideList(ui::Phase phase)
{
    // The download ends with the visit, and its dialog would wait for it for ever.
    if (phase == ui::Phase::Will)
        with_.banner.destroy();
    else
        list_->clean();
}

void CatalogueView::playButtonSound() const
{
    // The flag starts as false, so buttons are silent until setIsAllowSound(true) has been called.
    if (isAllowSound_)
        with_.audioPlayer.playSound(Sound::Button);
}

// An event with a type is an action on a tile and goes no further. The others are plain touches: a
// move may call for the next page, and a touch that begins within SCANWORD_GAP_SIZE of the left
// edge is handed to the slide menu, if there is one.
void CatalogueView::onListTouch(const ListTouchEvent& event)
{
    if (event.type)
        onTileTap(*event.type, event.scanwordId);
    else if (event.touch.phase == ui::TouchPhase::Moved)
        loadMoreNearBottom();
    else if (event.touch.phase == ui::TouchPhase::Began && event.touch.xStart < SCANWORD_GAP_SIZE &&
             with_.panels._slidemenu)
        with_.panels._slidemenu->takeTouch();
}

void CatalogueView::onTileTap(TileAction action, int id)
{
    switch (action) {
    case TileAction::Tile:
        return presenter_.onTapScanword(id);
    case TileAction::Comment:
        return presenter_.onTapComment(id);
    case TileAction::Delete:
        return presenter_.onTapDeleteScanword(id);
    }
}

// Called both for scrolling and for finger moves, so one drag can ask more than once. The distance
// is compared without its sign: 40 units before the end and 40 past it both ask for a page,
// exactly 100 does not.
void CatalogueView::loadMoreNearBottom()
{
    // A list also moves while it is emptied.
    if (!list_->isEmpty() && list_->isUpdateView() && std::abs(list_->distanceToBottom()) < PAGING_DISTANCE)
        presenter_.onReachBottom();
}

// A page that comes while isUpdateView() is false is dropped, and the caller is not told.
void CatalogueView::addScanwords(const std::vector<AdapterScanwordItem>& items)
{
    if (list_->isUpdateView())
        list_->addScanwords(items);
}

// Emptying comes first, so that the jump to the top finds no tiles and loadMoreNearBottom does not
// take it for a wish for more.
void CatalogueView::cleanScanwordList()
{
    list_->clean();
    list_->scrollTo(0);
}

void CatalogueView::startDownloadProgress()
{
    with_.banner.show(*view_, [this](BannerStatus status) { onBannerStatus(status); },
                      {.defaultImage = resource(u"Images/banner-default.jpg"_qs),
                       .bannersDir = with_.deployment.HTTP_BANNERS_DIRECTORY});
    // Has to follow show, so that the new dialog starts from an empty bar.
    with_.banner.setProgress(0);
}

// Ok opens the puzzle first and then takes the banner down. Retry and Close only pass the wish on
// and leave the banner as it is.
void CatalogueView::onBannerStatus(BannerStatus status)
{
    switch (status) {
    case BannerStatus::Ok:
        presenter_.onOpenScanword();
        return with_.banner.destroy();
    case BannerStatus::Retry:
        return presenter_.onRetryDownload();
    case BannerStatus::Close:
        return presenter_.onStopDownload();
    }
}

// SeriesDownload reports 1 when the transfer has ended and just before it unpacks, so at 1 the
// text changes to say that the archive is being unpacked.
void CatalogueView::setDownloadProgress(double fraction)
{
    with_.banner.setProgress(fraction);
    if (fraction >= 1)
        with_.banner.setMessage(u"Распаковка Архива"_qs);
}

void CatalogueView::setDownloadPorgressComplete()
{
    with_.banner.setProgress(1);
    with_.banner.setLoadComplite();
}

// The bar goes back to 0 because a retry requests the whole archive again.
void CatalogueView::showDownloadProgressError()
{
    with_.banner.setProgress(0);
    with_.banner.setStatus(Banner::Status::ErrorNetwork);
}

void CatalogueView::showErrorUnzip()
{
    with_.nativeUi.showAlert({u"Ошибка"_qs, u"Не удаётся распаковать архив."_qs, {u"ОК"_qs}});
}

void CatalogueView::showAlert(const QString& text)
{
    with_.nativeUi.showAlert({u"Упс!"_qs, text, {u"Закрыть"_qs}});
}

void CatalogueView::showScanwordComments(int id)
{
    with_.navigator.showOverlay(routes::comments, CommentsParams{id}, ui::fade());
}

void CatalogueView::showSaleMessage()
{
    addPopup(u"СКИДКИ"_qs, u"Сейчас действует скидка на подсказки. Перейти в магазин."_qs,
             [this](const PopupEvent& event) {
                 // A tap on the window itself leads to the shop; closing it is only reported.
                 // Other events are ignored.
                 if (event.isWindowReleased())
                     presenter_.onOpenSaleMessage();
                 else if (event.type == PopupEvent::Type::CloseWindow)
                     presenter_.onCloseSaleMessage();
             });
}

void CatalogueView::showRemoveScanwordMessage()
{
    addPopup(u"Совет"_qs, u"Чтобы удалить сканворд, нажмите и держите его 2 секунды"_qs,
             [this](const PopupEvent& event) {
                 // This popup is only a tip, so a tap on its window does nothing here.
                 if (event.type == PopupEvent::Type::CloseWindow)
                     presenter_.onCloseRemoveScanwordMessage();
             });
}

// The first popup sits 1.3 bar heights below the top of the safe area. A later one starts from the
// first one's y plus 1.1 of its height: with y 100 and height 60 that is 166, which leaves a gap
// of a tenth. Only the first is remembered, so each later popup is placed against that one.
void CatalogueView::addPopup(const QString& title, const QString& text, std::function<void(const PopupEvent&)> listener)
{
    constexpr double WIDTH = 200;
    const DeviceInfo& device = with_.list.device.info();
    const QRectF screen = view_->stage().screen().safeRect();

    PopupMessage::Options options{.x = screen.right() - WIDTH / 2,
                                  .y = firstPopup_ ? firstPopup_->y() + 1.1 * firstPopup_->height()
                                                   : screen.top() + 1.3 * ActionBar::getDefaultHeight(),
                                  .width = WIDTH,
                                  .title = title,
                                  .fontSize = DpiLib::dpi(device, 14),
                                  .listener =
                                      [listener = std::move(listener)](const PopupEvent& event) {
                                          // The given listener returns nothing, while the popup's
                                          // own listener has to return a value, hence the wrapper.
                                          listener(event);
                                          return true;
                                      },
                                  .autoHide = false,
                                  .colorBorder = popupBorderColor_};
    // Without a colour of its own, the screen keeps the default that the options were built with.
    options.colorWindow = popupColor_.value_or(options.colorWindow);
    PopupMessage& popup = view_->add<PopupMessage>(device, text, std::move(options));
    if (!firstPopup_)
        firstPopup_ = popup;
}

} // namespace kormela::catalogue
