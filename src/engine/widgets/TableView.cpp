/*
 * Appends rows to the scrolling content and tracks the single row under a press. endPress_ holds
 * that row's report for as long as the press lasts and is emptied before the report is called, so
 * a press ends at most once. A touch that moves too far cancels the press and passes to the scroll
 * view.
 */
#include "engine/widgets/TableView.h"

#include "engine/display/Shapes.h"

namespace kormela::ui {

void TableView::insertRow(Row row)
{
    const QSizeF size(width(), row.height);
    // One group per row, because numRows counts the content's children. After rows of 48 and 30
    // the next one starts at 78.
    Group& group = content().addGroup({0, bottom_});
    bottom_ += row.height;

    Rect& background = group.addRect({0, 0, TOP_LEFT}, size, row.color);
    group.add<Line>(QPointF(0, row.height), QPointF(width(), row.height), 1, row.lineColor);
    if (row.onRender)
        row.onRender(group, size);

    // The row is copied, since the listener outlives this call.
    const auto report = [&background, row](RowPhase phase) {
        background.setFillColor(phase == RowPhase::Press ? row.overColor : row.color);
        if (row.onTouch)
            row.onTouch(phase);
    };
    group.addTouchListener([this, report](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // A second finger ends the press of the first, even on another row.
            cancelPress();
            touchId_ = event.id;
            endPress_ = report;
            report(RowPhase::Press);
        } else if (event.id != touchId_ || !endPress_) {
            return true;
        } else if (event.phase == TouchPhase::Cancelled || event.hasMovedBeyond(TAP_TOLERANCE)) {
            cancelPress();
            // A touch that is already over cannot be taken over for scrolling.
            if (canScroll() && !event.isOver())
                takeFocus(event);
        } else if (event.isEnded()) {
            std::exchange(endPress_, {})(RowPhase::Release);
        }
        return true;
    });
}

void TableView::cancelPress()
{
    if (endPress_)
        std::exchange(endPress_, {})(RowPhase::Cancelled);
}

} // namespace kormela::ui
