/// A check box or a radio switch.
#pragma once

#include "engine/display/Image.h"
#include "engine/widgets/Pressable.h"

namespace kormela::ui {

/// The radio switches that share a parent exclude each other.
class Switch : public Pressable {
public:
    enum class Style { Checkbox, Radio };

    struct Options {
        Style style = Style::Checkbox;
        QSizeF size{25, 25};
        bool isOn = false;
        /// Without a sheet the switch draws itself, in `color`.
        std::optional<ImageSheet> sheet;
        int frameOff = 1;
        int frameOn = 2;
        Color color{0.07, 0.45, 0.72};
        /// The player has pressed it; it is in its new state by then.
        std::function<void(bool isOn)> onPress;
    };

    Switch(Stage& stage, Options options);

    bool isOn() const { return options_.isOn; }
    /// Does not call back.
    void setOn(bool isOn);

protected:
    void onPress(const TouchEvent& event) override;

private:
    void draw();

    Options options_;
};

} // namespace kormela::ui
