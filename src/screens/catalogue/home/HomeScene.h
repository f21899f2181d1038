/// The main screen: the catalogue under an action bar. It also makes the side menu.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/CatalogueRoutes.h"
#include "screens/catalogue/browser/CatalogueView.h"
#include "screens/catalogue/home/IView.h"

namespace kormela {
class GooglePlayGameServices;
class Http;
class SidebarGeneral;
} // namespace kormela

namespace kormela::catalogue {

class HomePresenter;

// CatalogueView and IView are private bases, so only the scene itself can hand itself out as a
// view, as create does for the presenter.
class HomeScene final : public ui::Scene<HomeParams>, private CatalogueView, private IView {
public:
    // Holds references only, so everything named here must outlive the scene.
    struct OwnCollaborators {
        HomePresenter& presenter;
        Http& http;
        GooglePlayGameServices& gameServices;
        SidebarGeneral& sidebar;
    };

    HomeScene(const Collaborators& collaborators, OwnCollaborators own);

private:
    void create(const HomeParams&) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void addActionBar();
    void openSettings();

    void setIsUpdate() override {}
    // The presenter calls this for an empty page; this screen shows nothing special then.
    void notifyScanwordsEnded() override {}
    void deleteScanword(int id) override;
    void showSlideMenu() override;
    void showLeaderboards() override;
    void showFilters(const QString& activeFilter, const QStringList& filterList) override;
    void onSelectFilter(const QString& name) override;
    void showWheelFortune() override;
    void showTutorial() override;
    // Apart from showTutorial no method here assigns tutorial_, so the answer turns false again
    // only through Ref itself.
    bool isTutorialRunning() const override { return static_cast<bool>(tutorial_); }

    OwnCollaborators own_;
    // The three buttons belong to the action bar and stay null until addActionBar has run.
    ui::DisplayObject* ratingButton_ = nullptr;
    ui::DisplayObject* settingsButton_ = nullptr;
    ui::DisplayObject* filterButton_ = nullptr;
    Ref<ui::DisplayObject> tutorial_;
};

} // namespace kormela::catalogue
