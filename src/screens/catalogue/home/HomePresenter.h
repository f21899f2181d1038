/// The whole catalogue through the player's filter, with the first-start tutorial and the daily wheel.
#pragma once

#include "base/Handle.h"
#include "screens/catalogue/browser/CataloguePresenter.h"
#include "screens/catalogue/home/IView.h"

namespace kormela {
class Composite;
class FirstSession;
} // namespace kormela

namespace kormela::catalogue {

class HomePresenter final : public CataloguePresenter {
public:
    HomePresenter(const Collaborators& collaborators, Composite& analytics, FirstSession& firstSession);

    void create(const Ref<IView>& view);
    void onShow(ui::Phase phase) override;
    void onHide(ui::Phase phase);
    void onSelectFilter(const QString& name);
    /// A sign-in has brought an account's progress and settings, so a home screen that is showing is out of date.
    void onSynchronised();

private:
    bool isDeleteTipDue() const override;
    bool isInterstitialDue() const override;
    void onEmptyPage() override { home_->notifyScanwordsEnded(); }
    void onDownloadStarted(const AdapterScanwordItem& item) override;
    void report(const QString& area, const QString& item) override;

    void checkWheelFortune();

    Composite& analytics_;
    FirstSession& firstSession_;
    Ref<IView> home_;
    Handle serverTimeRequest_;
    bool hasShownTutorial_ = false;
};

} // namespace kormela::catalogue
