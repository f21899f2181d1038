/// What the system shows above the game: alerts, toasts and the activity indicator.
#pragma once

#include "base/Lifetime.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kormela {

struct Alert {
    QString title;
    QString text;
    QStringList buttons;

    friend bool operator==(const Alert&, const Alert&) = default;
};

enum class ToastDuration { Short, Long };

class NativeUi {
public:
    /// Receives the index of the chosen button, counted from 0. The back key closes an alert without a choice.
    using AlertCallback = std::function<void(int button)>;

    virtual ~NativeUi() = default;

    /// The alert stays when its owner goes; only the callback is dropped.
    virtual void showAlert(Owner owner, const Alert& alert, AlertCallback onChosen) = 0;
    void showAlert(const Alert& alert) { showAlert({}, alert, {}); }

    /// At the top centre of the screen.
    virtual void showToast(const QString& text, ToastDuration duration = ToastDuration::Short) = 0;

    /// While it is on, the game takes no touches.
    virtual void setActivityIndicator(bool isOn) = 0;
};

} // namespace kormela
