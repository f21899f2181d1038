/// The daily wheel of fortune, over the whole screen. Its animations end with its objects; it touches no others.
#pragma once

#include "engine/scenes/Scene.h"
#include "engine/widgets/Button.h"
#include "screens/wheel/IView.h"

#include <functional>

namespace kormela::wheel {

class WheelFortune;
class WheelOfFortunePresenter;

// The view interface is a private base, so only the overlay's own members can turn it into an
// IView for the presenter.
class WheelFortuneOverlay final : public ui::Scene<>, private IView {
public:
    explicit WheelFortuneOverlay(WheelOfFortunePresenter& presenter) : presenter_(presenter) {}

private:
    void create(const ui::NoParams&) override;
    void show(ui::Phase) override;

    void setHintsCount(int count) override;
    // The presenter calls this on closing, just before closeWindow; onWheelStopped below is its
    // answer to a spin that has ended with a prize.
    void wheelStop() override;
    void wheelTwist() override;
    void onWheelStopped() override;
    // Gets the hint count read after the prize was added, not the prize itself.
    void showFinalScreen(int count) override;
    void closeWindow(bool isSmooth) override;

    void addHeading();
    void addWheel();
    void addBalanceLine();
    void addButtons();
    ui::Button& addButton(const QString& label, double fontSize, std::function<void()> onRelease);
    void layOutBalanceLine();
    void scaleBalance(double scale, Milliseconds time, std::function<void()> then);
    void showBanner();

    // Held by reference, so the presenter must outlive the overlay.
    WheelOfFortunePresenter& presenter_;
    WheelFortune* wheel_ = nullptr;
    ui::Text* balanceLabel_ = nullptr;
    ui::Text* balance_ = nullptr;
    ui::Text* balanceUnit_ = nullptr;
    ui::Button* twistButton_ = nullptr;
    ui::Button* pickupButton_ = nullptr;
    ui::Button* closeButton_ = nullptr;
};

} // namespace kormela::wheel
