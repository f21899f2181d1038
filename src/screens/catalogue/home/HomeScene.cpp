/*
 * Builds the home screen and acts as the view its presenter talks to. Taps on the bar go to the
 * presenter, which answers through the view methods here that open the menu, the filters, the
 * leaderboards or the wheel; only the settings button bypasses it. The tile list itself comes from
 * CatalogueView, and show and hide pass each phase on to it.
 */
#include "screens/catalogue/home/HomeScene.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/ActionBar.h"
#include "kit/navigation/BackEvent.h"
#include "kit/navigation/Panels.h"
#include "kit/navigation/Wait.h"
#include "kit/routes/SettingsRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "kit/sidemenu/SidebarGeneral.h"
#include "kit/tutorial/TutorialManager.h"
#include "platform/NativeUi.h"
#include "screens/catalogue/home/HomePresenter.h"
#include "screens/catalogue/tiles/ComingSoonItemView.h"
#include "services/account/GooglePlayGameServices.h"

namespace kormela::catalogue {

// The base takes the presenter from the parameter because bases are built before own_ exists.
HomeScene::HomeScene(const Collaborators& collaborators, OwnCollaborators own)
    : CatalogueView(collaborators, own.presenter), own_(own)
{}

void HomeScene::create(const HomeParams&)
{
    const auto addComingSoon = [this](ui::Group& parent, const QRectF& cell) -> Tile& {
        return parent.add<ComingSoonItemView>(cell, own_.http, with().deployment);
    };
    with().panels._slidemenu = own_.sidebar.newSidebar([] { return false; }, {.VERSION_POSITION = u"left|bottom"_qs});
    addActionBar();
    addList(view(),
            {.comingSoonCreator = addComingSoon, .popupColor = Color::bytes(0, 120, 191), .popupBorderColor = WHITE});
    // Comes last, so the presenter meets a view whose list and buttons already exist.
    own_.presenter.create({*this, *this});
}

void HomeScene::show(ui::Phase phase)
{
    // At every entry: the side menu leads here without going back, and a puzzle must not return to what it left.
    if (phase == ui::Phase::Will)
        with().backEvent.addToStack();
    showList(phase);
}

void HomeScene::hide(ui::Phase phase)
{
    hideList(phase);
    own_.presenter.onHide(phase);
}

void HomeScene::addActionBar()
{
    const double width = screen().actualWidth;
    const double size = ActionBar::getButtonSize();
    auto& bar = view().add<ActionBar>(ActionBar::Options{.color = {0, 0.14, 0.2}});
    bar.addStaticText(u"Сканворды"_qs, width / 2,
                      {.color = Color::bytes(0, 120, 190), .font = FONT_BOLD, .fontSize = 18});

    // Wraps each action so that the button sound follows it. The returned pointer is kept for the
    // buttons that the tutorial points at, which is why the menu button's is dropped.
    const auto addButton = [&](double x, const QString& name, std::function<void()> action) {
        return &bar.addButton(x, ActionBar::imagesOf(name), [this, action = std::move(action)] {
            action();
            playButtonSound();
        });
    };
    addButton(0, u"menu"_qs, [this] { own_.presenter.onTapMenu(); });
    ratingButton_ = addButton(size, u"rating"_qs, [this] { own_.presenter.onTapRating(); });
    // The right-hand pair is measured back from the screen edge. With a width of 320 and buttons
    // of 50, settings sits at 270 and the filter at 220, while the menu and the rating take 0 and
    // 50.
    settingsButton_ = addButton(width - size, u"settings"_qs, [this] { openSettings(); });
    filterButton_ = addButton(width - 2 * size, u"filter"_qs, [this] { own_.presenter.onTapFilter(); });
}

void HomeScene::openSettings()
{
    // The scene change is handed over as a callback, so showOverlay decides when it runs.
    func::showOverlay(navigator(), *this, [this] { navigator().gotoScene(routes::settings); });
}

void HomeScene::deleteScanword(int id)
{
    // The qualified call reaches the base version; an unqualified one would call this method again
    // without end.
    CatalogueView::deleteScanword(id);
    with().nativeUi.showToast(u"Сканворд удалён"_qs);
}

void HomeScene::showSlideMenu()
{
    if (with().panels._slidemenu)
        with().panels._slidemenu->show();
}

void HomeScene::showLeaderboards()
{
    own_.gameServices.showLeaderboards();
}

void HomeScene::showFilters(const QString& activeFilter, const QStringList& filterList)
{
    // The chosen name returns through the callback to onSelectFilter, which passes it to the
    // presenter to apply, store and report.
    navigator().showOverlay(routes::Filter,
                            {activeFilter, filterList, *this, [this](const QString& name) { onSelectFilter(name); }},
                            ui::fade());
}

void HomeScene::onSelectFilter(const QString& name)
{
    own_.presenter.onSelectFilter(name);
}

void HomeScene::showWheelFortune()
{
    navigator().showOverlay(routes::wheelFortuneOverlay);
}

// Needs create to have run, since the button pointers are dereferenced unchecked. The local using
// declaration hides the scene's own create, so the calls below make coordinates.
void HomeScene::showTutorial()
{
    using AdapterTutorialCoordinates::create;
    std::vector<TutorialItem> items;
    // An empty list has no cover to point at, so the tutorial then has three steps instead of
    // four.
    if (const auto& tiles = list().getScanwordItems(); !tiles.empty())
        items.push_back({.coordinates = create(*tiles.front()),
                         .textGeneral = u"Выберите понравившийся вам сканворд по обложке."_qs,
                         .textAdditional = u"Будут закачаны все сканворды, входящие в выпуск, "
                                           "и вы сможете разгадывать их без интернета."_qs,
                         .textWidth = 140,
                         .xOffsetText = 40,
                         .textPosition = TutorialItem::Side::Left});
    items.push_back({create(*filterButton_), u"Фильтр: Все, Новое, Начатое, Разгадано, Без удаленных"_qs});
    items.push_back({create(*ratingButton_), u"Ваши успехи будут отображаться в рейтинге"_qs});
    items.push_back({create(*settingsButton_), u"Настройте приложение под себя"_qs});
    tutorial_ = TutorialManager::create(view(), std::move(items));
}

} // namespace kormela::catalogue
