/// A bar at the top or bottom of the screen that is filled from its two ends, in square slots.
#pragma once

#include "engine/Fonts.h"
#include "engine/display/Group.h"
#include "kit/spare/Widget.h"

#include <map>
#include <optional>

namespace kormela::spare {

class ToolBar final : public Widget<ui::Container> {
public:
    enum class Edge { Top, Bottom };
    enum class Side { Left, Right };

    struct Options {
        /// By default that of the screen, and a tenth of the screen's.
        std::optional<double> width, height;
        Edge align = Edge::Top;
        /// The distance from that edge of the safe area.
        double offsetY = 0;
        Color backgroundColor = WHITE;
    };
    struct ButtonItem {
        QString id;
        Side align = Side::Left;
        /// A resource picture. Without one the button is a red square.
        QString icon;
        ui::TouchListener onTouch;
    };
    struct TextItem {
        QString id;
        Side align = Side::Left;
        QString text = u"0"_qs;
        QString font = ui::SYSTEM_FONT;
        /// Two fifths of the bar's height by default.
        std::optional<double> fontSize;
        Color fontColor = BLACK;
    };

    ToolBar(ui::Stage& stage, const Options& options);

    ui::Rect& addButton(const ButtonItem& item);
    /// Centred in a slot.
    ui::Text& addTextBox(const TextItem& item);
    /// Runs inward from the next free slot, without taking it.
    ui::Text& addTextField(const TextItem& item);

    /// The first element with that id, or null. The background's is "background".
    ui::DisplayObject* getItemById(const QString& id) const;
    double getX() const { return x(); }
    double getY() const { return y(); }

private:
    double& cursor(Side side) { return side == Side::Left ? left_ : right_; }
    /// Answers the slot's centre.
    QPointF takeSlot(Side side);
    ui::Text& addLabel(const ui::Place& place, const TextItem& item, double width);

    double left_ = 0;
    double right_;
    std::multimap<QString, Ref<ui::DisplayObject>> items_;
};

} // namespace kormela::spare
