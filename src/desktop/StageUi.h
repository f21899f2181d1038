/// Alerts, toasts and the activity indicator, drawn in the window above every scene.
#pragma once

#include "base/Signal.h"
#include "platform/NativeUi.h"

#include <optional>
#include <vector>

namespace kormela {

namespace ui {
class Group;
class Stage;
} // namespace ui

class StageUi final : public NativeUi {
public:
    explicit StageUi(ui::Stage& stage);

    using NativeUi::showAlert;
    void showAlert(Owner owner, const Alert& alert, AlertCallback onChosen) override;
    void showToast(const QString& text, ToastDuration duration = ToastDuration::Short) override;
    void setActivityIndicator(bool isOn) override;

    /// The frontmost one.
    std::optional<Alert> alert() const;
    /// Closes the frontmost alert without a choice. Answers whether there was one.
    bool dismissAlert();

    Signal<const QString&> toastShown;

private:
    struct OpenAlert {
        Alert alert;
        ui::Group* view = nullptr;
    };

    ui::Stage& stage_;
    ui::Group& indicator_;
    ui::Group& alertLayer_;
    ui::Group& toasts_;
    std::vector<OpenAlert> alerts_;
};

} // namespace kormela
