/// The window that shows how a download is going, under a picture.
#pragma once

#include "engine/display/Group.h"

#include <functional>

namespace kormela::ui {
class Button;
class ProgressView;
} // namespace kormela::ui

namespace kormela::catalogue {

enum class BannerStatus { Ok, Retry, Close };

class BannerDialog final : public ui::Group {
public:
    using Listener = std::function<void(BannerStatus)>;

    BannerDialog(ui::Stage& stage, Listener listener);

    void setProgress(double fraction);
    void setMessage(const QString& text);
    void showComplete();
    void showNetworkError();
    /// A file that is no picture shows nothing.
    void showPicture(const File& file, std::function<void()> onTouched);

private:
    ui::Button& addButton(const QString& label, std::function<void(const ui::TouchEvent&)> onEvent);
    void addProgress();
    void addCloseIcon();

    Listener listener_;
    QRectF panel_;
    QRectF pictureArea_;
    ui::ProgressView* bar_ = nullptr;
    ui::Text* percentText_ = nullptr;
    ui::Text* statusText_ = nullptr;
    ui::Button* okButton_ = nullptr;
    Ref<ui::Button> retryButton_;
};

} // namespace kormela::catalogue
