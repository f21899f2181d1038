/*
 * Draws the stage's frame centred in the window and feeds input back to the stage. When a frame is
 * ready, showFrame renders it and asks for a repaint of the changed area, and paintEvent copies
 * the picture. If the window is out of sight or has been resized, isFrameBehind_ leaves the
 * rendering to the next paint. Window coordinates are logical pixels, the frame is in physical
 * pixels and touches are in content units, so positions pass through toContent.
 */
#include "desktop/GameWindow.h"

#include "desktop/Host.h"
#include "engine/Stage.h"
#include "engine/widgets/TextBox.h"
#include "platform/EventLoop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <map>

namespace kormela {
namespace {

/// Real fingers have numbers from 0 up.
constexpr int MOUSE_FINGER = -1;

const std::map<int, ui::TextBox::Key> EDITING_KEYS{
    {Qt::Key_Backspace, ui::TextBox::Key::Backspace},
    {Qt::Key_Delete, ui::TextBox::Key::Delete},
    {Qt::Key_Left, ui::TextBox::Key::Left},
    {Qt::Key_Right, ui::TextBox::Key::Right},
    {Qt::Key_Up, ui::TextBox::Key::Up},
    {Qt::Key_Down, ui::TextBox::Key::Down},
    {Qt::Key_Home, ui::TextBox::Key::Home},
    {Qt::Key_End, ui::TextBox::Key::End},
    {Qt::Key_Return, ui::TextBox::Key::Enter},
    {Qt::Key_Enter, ui::TextBox::Key::Enter},
};

} // namespace

GameWindow::GameWindow(Host& host) : host_(host), stage_(host.stage())
{
    setTitle(APPLICATION_TITLE);
    // The window is shrunk to fit the room but not enlarged beyond the phone. For a phone of 1080
    // by 2340 at ratio 1 and 1920 by 1000 available, the room is 1728 by 900, and the window
    // becomes 415 by 900.
    const QSizeF phone = QSizeF(stage_.screen().pixels) / devicePixelRatio();
    const QSizeF room = QSizeF(screen()->availableSize()) * 0.9;
    resize(phone.scaled(room.boundedTo(phone), Qt::KeepAspectRatio).toSize());
    setMinimumSize(stage_.screen().actualSize().toSize() / 2);
    fitStage();

    stage_.frameReady.connect(lifetime_, [this] { showFrame(); });
    // Maximizing also arrives here and is sent as a resume; the host drops repeats.
    connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        host_.send(state == Qt::WindowMinimized ? SystemEvent::ApplicationSuspend : SystemEvent::ApplicationResume);
    });
    connect(this, &QWindow::screenChanged, this, [this] { fitStage(); });
}

bool GameWindow::event(QEvent* event)
{
    if (event->type() == QEvent::InputMethodQuery) {
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, true);
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        // Text still being composed is ignored until it is committed.
        type(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    return QRasterWindow::event(event);
}

void GameWindow::resizeEvent(QResizeEvent*)
{
    fitStage();
}

void GameWindow::paintEvent(QPaintEvent*)
{
    // After a resize, or a time out of sight, the frame is behind; all of the window is being painted then.
    if (std::exchange(isFrameBehind_, false))
        stage_.render();
    QPainter painter(this);
    // Cancels Qt's own scaling, so that the coordinates below are physical pixels.
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    const QRect frame(frameCorner(), stage_.frame().size());
    // The extra pixel covers the rounding at a fractional ratio.
    for (const QRect& strip : QRegion(QRect({}, size() * devicePixelRatio() + QSize(1, 1))) - frame)
        painter.fillRect(strip, Qt::black);
    painter.drawImage(frame.topLeft(), stage_.frame());
}

void GameWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stage_.touches().press(MOUSE_FINGER, toContent(event->position()));
}

void GameWindow::mouseMoveEvent(QMouseEvent* event)
{
    stage_.touches().move(MOUSE_FINGER, toContent(event->position()));
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stage_.touches().release(MOUSE_FINGER, toContent(event->position()));
}

void GameWindow::touchEvent(QTouchEvent* event)
{
    // Left unaccepted, a touch would come again as mouse events.
    event->accept();
    if (event->type() == QEvent::TouchCancel)
        return stage_.touches().cancelAll();
    for (const QEventPoint& point : event->points()) {
        const QPointF position = toContent(point.position());
        if (point.state() == QEventPoint::Pressed)
            stage_.touches().press(point.id(), position);
        else if (point.state() == QEventPoint::Released)
            stage_.touches().release(point.id(), position);
        else
            stage_.touches().move(point.id(), position);
    }
}

void GameWindow::wheelEvent(QWheelEvent* event)
{
    // Half a notch, 60 of 120, gives 0.5. A purely horizontal turn gives 0 and is dropped.
    const double steps = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    if (steps != 0)
        stage_.touches().turnWheel({toContent(event->position()), steps});
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    ui::TextBox* box = stage_.keyboardFocus();
    // Escape goes back even while a text box has the focus, whereas B is then ordinary text.
    // Holding either key down counts once.
    if (event->key() == Qt::Key_Escape || (!box && event->key() == Qt::Key_B)) {
        if (!event->isAutoRepeat())
            host_.pressKey(event->key() == Qt::Key_B ? u"b"_qs : u"back"_qs);
    } else if (const auto editing = EDITING_KEYS.find(event->key()); box && editing != EDITING_KEYS.end()) {
        stage_.loop().dispatch([&] { box->press(editing->second); });
    } else {
        type(event->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : event->text());
    }
}

void GameWindow::showFrame()
{
    // The flag stays set until a paint clears it. Until then the whole window is marked, as one
    // frame's changed area would not cover it.
    isFrameBehind_ |= !isExposed();
    if (isFrameBehind_)
        return update();
    // Rounded outwards, so that partly covered logical pixels are repainted too: at ratio 1.5,
    // physical 10 to 20 becomes 6.67 to 13.33, then 6 to 14.
    const QRect pixels = stage_.render().translated(frameCorner());
    update(
        QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio()).mapRect(QRectF(pixels)).toAlignedRect());
}

void GameWindow::fitStage()
{
    const QSizeF phone = stage_.screen().actualSize();
    // The smaller ratio lets the whole phone fit. A window of 400 by 900 and a phone of 320 by 480
    // at ratio 2 give 1.25 * 2 = 2.5.
    stage_.setPixelsPerUnit(std::min(width() / phone.width(), height() / phone.height()) * devicePixelRatio());
    isFrameBehind_ = true;
    update();
}

void GameWindow::type(const QString& text)
{
    if (ui::TextBox* box = stage_.keyboardFocus())
        stage_.loop().dispatch([&] { box->type(text); });
}

QPoint GameWindow::frameCorner() const
{
    const QSize spare = size() * devicePixelRatio() - stage_.frameSize();
    return {spare.width() / 2, spare.height() / 2};
}

QPointF GameWindow::toContent(QPointF point) const
{
    // The reverse of painting. At ratio 2, with the corner at (200, 0), 2.5 pixels per unit and a
    // zero origin, (150, 50) becomes (300, 100), then (100, 100), then (40, 40).
    return (point * devicePixelRatio() - frameCorner()) / stage_.pixelsPerUnit() + stage_.screen().origin();
}

} // namespace kormela
