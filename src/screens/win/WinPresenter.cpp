#include "screens/win/WinPresenter.h"

#include <array>

namespace kormela::win {
namespace {

constexpr std::array CHAIN{routes::HintsGranted, routes::WinMarkAndComment, routes::WinQuestion, routes::WinQuestion,
                           routes::ProposeQuestion};

} // namespace

void WinPresenter::init(const WinParams& params)
{
    params_ = {.puzzle = params, .listener = guarded(lifetime_, [this] { nextView(); })};
    // Without hints granted there is nothing for the first window to tell.
    step_ = params.isPaid ? 0 : 1;
    nextView();
}

void WinPresenter::nextView()
{
    navigator_.showOverlay(CHAIN.at(step_++), params_, ui::zoomOutInFade());
}

} // namespace kormela::win
