/*
 * Narrows the shared catalogue presenter to one series by attaching a filter manager set to
 * "series" together with the id, and lets interstitials depend on one being loaded.
 */
#include "screens/catalogue/series/SeriesPresenter.h"

#include "model/catalogue/FilterList.h"
#include "services/ads/AdManager.h"

namespace kormela::catalogue {

void SeriesPresenter::create(Ref<ISeries> view, int seriesId, Ref<IBarView> bar)
{
    FilterManager filterManager(with().filterList.single());
    filterManager.activateFilter(u"series"_qs);
    attach(std::move(view), std::move(bar), {std::move(filterManager), seriesId});
}

bool SeriesPresenter::isInterstitialDue() const
{
    return with().adManager.isLoaded(AdType::Interstitial);
}

} // namespace kormela::catalogue
