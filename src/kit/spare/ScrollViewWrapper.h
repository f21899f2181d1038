/// A scroll view that lays its items out in a grid.
#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <optional>
#include <vector>

namespace kormela::spare {

template <class Element>
class ScrollViewWrapper final : public ui::ScrollView {
public:
    /// Adds to `parent` the one object that shows the element, filling `box`.
    using ItemFactory = std::function<void(ui::Group& parent, const QRectF& box, const Element& element)>;

    struct Options {
        ScrollView::Options view;
        int col = 1;
        /// The gaps between the items and around them.
        double offsetX = 0;
        double offsetY = 0;
        /// Items are square by default.
        std::optional<double> itemHeight;
        ItemFactory item;
    };

    ScrollViewWrapper(ui::Stage& stage, Options options)
        : ScrollView(stage, options.view), grid_(std::move(options)), items_(content().addGroup())
    {}

    /// The new items take the places after those that are there.
    void inflate(const std::vector<Element>& list)
    {
        for (const Element& element : list)
            grid_.item(items_, boxOf(items_.numChildren()), element);
        setScrollHeight(items_.height() + 2 * grid_.offsetY);
    }

    /// The item that has the point, in content coordinates, strictly inside; null when there is none.
    ui::DisplayObject* getItem(double x, double y) const
    {
        for (int index = 0; index < items_.numChildren(); ++index) {
            const QRectF box = items_.child(index).contentBounds();
            if (box.left() < x && x < box.right() && box.top() < y && y < box.bottom())
                return &items_.child(index);
        }
        return nullptr;
    }

    void clean() { items_.clear(); }

private:
    QRectF boxOf(int index) const
    {
        const double itemWidth = (width() - (grid_.col + 1) * grid_.offsetX) / grid_.col;
        const double itemHeight = grid_.itemHeight.value_or(itemWidth);
        const int column = index % grid_.col;
        const int row = index / grid_.col;
        return {grid_.offsetX + column * (itemWidth + grid_.offsetX),
                grid_.offsetY + row * (itemHeight + grid_.offsetY), itemWidth, itemHeight};
    }

    Options grid_;
    ui::Group& items_;
};

} // namespace kormela::spare
