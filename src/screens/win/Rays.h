/// The backdrop of the win windows: a glow with two layers of turning rays, and a picture that springs into view.
#pragma once

#include "engine/display/Group.h"

namespace kormela::win {

/// It is invisible until shown, and then moves until it is removed.
class Rays : public ui::Group {
public:
    struct Options {
        /// The glow's alpha and its tint.
        double backFlashAlpha = 1;
        Color colorSacred = WHITE.withAlpha(0);
    };

    /// The centrepiece, if any, is moved into the backdrop and shrinks with it to `SCALE`.
    Rays(ui::Stage& stage, ui::DisplayObject* item, const Options& options);

    static constexpr double SCALE = 0.44;

    /// Called once.
    void show();
    /// A backdrop goes only with its window.
    void hide() {}

    const ui::Image& sacredness() const { return sacredness_; }
    const ui::Image& rays1() const { return rays1_; }
    const ui::Image& rays2() const { return rays2_; }

private:
    void paintContent(const ui::Canvas& canvas) override;
    ui::Image& addLayer(const QString& name, double alpha, double scale);

    ui::Image& sacredness_;
    ui::Image& rays1_;
    ui::Image& rays2_;
    ui::DisplayObject* item_;
};

} // namespace kormela::win
