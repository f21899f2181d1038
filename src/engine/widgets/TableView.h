/// A scroll view of rows, one under the other.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace kormela::ui {

class TableView : public ScrollView {
public:
    enum class RowPhase { Press, Release, Cancelled };

    struct Row {
        double height = 48;
        Color color = TRANSPARENT;
        Color overColor = TRANSPARENT;
        Color lineColor = TRANSPARENT;
        /// Fills the row's group, whose origin is the row's top-left corner.
        std::function<void(Group& row, QSizeF size)> onRender;
        /// A touch that turns into a drag is cancelled. Rows never take the focus, so what lies over them sees it all.
        std::function<void(RowPhase)> onTouch;
    };

    using ScrollView::ScrollView;

    void insertRow(Row row);
    int numRows() const { return content().numChildren(); }
    /// Ends the press of a row, for an owner that has taken the touch away.
    void cancelPress();

private:
    std::function<void(RowPhase)> endPress_;
    int touchId_ = 0;
    double bottom_ = 0;
};

} // namespace kormela::ui
