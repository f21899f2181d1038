/// The daily wheel's rules: a spin uses up the day, and its prize is credited once.
#pragma once

#include "base/Lifetime.h"
#include "screens/wheel/IView.h"

#include <QString>

#include <optional>

namespace kormela {
class Clock;
class ConfigManager;
class FeedbackDialog;
class Preferences;
class ServerLog;
class UsageAnalytics;
} // namespace kormela

namespace kormela::wheel {

class WheelOfFortunePresenter {
public:
    struct Collaborators {
        const Clock& clock;
        Preferences& prefs;
        ConfigManager& configManager;
        ServerLog& serverLog;
        UsageAnalytics& analytics;
        FeedbackDialog& feedbackDialog;
    };

    explicit WheelOfFortunePresenter(const Collaborators& collaborators) : with_(collaborators) {}

    void init(Ref<IView> view);
    void onShow();
    /// The wheel has stopped on that many hints.
    void wheelListener(int prize);
    void onTapButtonTwist();
    void onTapButtonPickup();
    void onTapButtonClose(bool isSmooth);

private:
    void report(const QString& item);

    Collaborators with_;
    Ref<IView> view_;
    /// Won and not collected yet.
    std::optional<int> prize_;
};

} // namespace kormela::wheel
