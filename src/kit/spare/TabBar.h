/// A row of tabs with a strip that slides under the selected one.
#pragma once

#include "engine/Fonts.h"
#include "engine/display/Group.h"
#include "kit/spare/Widget.h"

#include <functional>
#include <optional>
#include <vector>

namespace kormela::spare {

class TabBar final : public Widget<ui::Group> {
public:
    struct Button {
        QString id;
        Color tabColor = TRANSPARENT;
        QString label;
        QString font = ui::SYSTEM_FONT;
        /// A third of the bar's height by default.
        std::optional<double> fontSize;
        Color fontColor = WHITE;
        /// Gets the release on the tab.
        std::function<void(const ui::TouchEvent&)> onEvent;
    };
    struct Options {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        Color backgroundColor = BLACK;
        std::vector<Button> buttons;
    };

    TabBar(ui::Stage& stage, const Options& options);

    /// Acts as a release on that tab. An unknown id does nothing.
    void select(const QString& id);

private:
    struct Tab {
        Button button;
        ui::Rect* area;
    };

    void addTab(const Button& button, QSizeF size);
    void onReleased(const Tab& tab, const ui::TouchEvent& event);

    std::vector<Tab> tabs_;
    ui::Rect* strip_ = nullptr;
};

} // namespace kormela::spare
