/// The small dialog over the puzzle that offers more hints when they have run out.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/ShopRoutes.h"
#include "screens/shop/IQuickBuyView.h"

namespace kormela {
class NativeUi;
}

namespace kormela::shop {

class QuickBuyPresenter;
class RevardVideoView;

class QuickBuyOverlay final : public ui::Scene<QuickBuyParams>, private IQuickBuyView {
public:
    QuickBuyOverlay(QuickBuyPresenter& presenter, NativeUi& nativeUi) : presenter_(presenter), nativeUi_(nativeUi) {}

private:
    void create(const QuickBuyParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void startVideoCountdown() override;
    void onTimerInit(Seconds seconds) override;
    void showVideoAlert() override;
    void showMessageVideoShownNotAllowed() override;
    void showMessageVideoNotAvailable() override;
    void gotoParentScene() override;

    // Each answers the bottom of what it adds.
    double addTexts(const QuickBuyParams& params);
    double addButtons(double top);

    void addVideoRow(double top);

    QuickBuyPresenter& presenter_;
    NativeUi& nativeUi_;
    RevardVideoView* videoRow_ = nullptr;
};

} // namespace kormela::shop
