/// A picture that acts on a touch which began and ended on it, so that a pan that strays over it does nothing.
#pragma once

#include "engine/display/Image.h"
#include "engine/widgets/Pressable.h"

namespace kormela::puzzle {

class PictureButton final : public ui::Pressable {
public:
    struct Options {
        QString file;
        QSizeF size;
        std::function<void()> onRelease;
    };

    PictureButton(ui::Stage& stage, Options options)
        : Pressable(stage, options.size), image_(addImage({0, 0, ui::TOP_LEFT}, options.file, options.size)),
          onRelease_(std::move(options.onRelease))
    {}

    ui::Image& image() const { return image_; }
    void setListener(std::function<void()> onRelease) { onRelease_ = std::move(onRelease); }

private:
    void onPress(const ui::TouchEvent& event) override
    {
        if (event.isEnded() && onRelease_)
            onRelease_();
    }

    ui::Image& image_;
    std::function<void()> onRelease_;
};

} // namespace kormela::puzzle
