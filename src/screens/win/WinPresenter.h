/// Shows the five win windows, one after the other, over the solved puzzle; the first only when hints were granted.
#pragma once

#include "base/Lifetime.h"
#include "screens/win/WinStep.h"

namespace kormela::win {

class WinPresenter final : public WinFlow {
public:
    explicit WinPresenter(ui::Navigator& navigator) : navigator_(navigator) {}

    void init(const WinParams& params) override;
    /// Shows the next window in place of the present one.
    void nextView();

private:
    ui::Navigator& navigator_;
    WinStepParams params_;
    std::size_t step_ = 0;
    Lifetime lifetime_;
};

} // namespace kormela::win
