/// The puzzles of one series.
#pragma once

#include "screens/catalogue/browser/CataloguePresenter.h"

namespace kormela::catalogue {

class SeriesPresenter final : public CataloguePresenter {
public:
    using CataloguePresenter::CataloguePresenter;

    /// `bar` is for a screen that has the buttons of the home screen.
    void create(Ref<ISeries> view, int seriesId, Ref<IBarView> bar = {});

private:
    bool isInterstitialDue() const override;
};

} // namespace kormela::catalogue
