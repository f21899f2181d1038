/// Shows the stage in a window, and turns mouse, touch screen and keyboard into the phone's input.
#pragma once

#include "base/Lifetime.h"

#include <QRasterWindow>

namespace kormela {

namespace ui {
class Stage;
}
class Host;

/// The phone's screen keeps its shape; resizing the window changes only the resolution that it is painted at.
class GameWindow final : public QRasterWindow {
public:
    explicit GameWindow(Host& host);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showFrame();
    void fitStage();
    void type(const QString& text);
    /// The top-left corner of the phone's screen, in the window's pixels.
    QPoint frameCorner() const;
    QPointF toContent(QPointF point) const;

    Host& host_;
    ui::Stage& stage_;
    bool isFrameBehind_ = true;
    Lifetime lifetime_;
};

} // namespace kormela
