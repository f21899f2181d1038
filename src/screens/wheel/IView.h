/// What the presenter of the daily wheel asks of its screen.
#pragma once

namespace kormela::wheel {

class IView {
public:
    virtual ~IView() = default;

    virtual void setHintsCount(int count) = 0;
    virtual void wheelStop() = 0;
    virtual void wheelTwist() = 0;
    /// Offers to collect the prize.
    virtual void onWheelStopped() = 0;
    /// `count` is the balance with the prize.
    virtual void showFinalScreen(int count) = 0;
    virtual void closeWindow(bool isSmooth) = 0;
};

} // namespace kormela::wheel
