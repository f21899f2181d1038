// The least that a Qt program does before its first frame.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class EmptyWindow final : public QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(0, 0, width(), height(), Qt::white); }
};

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    EmptyWindow window;
    window.resize(640, 1138);
    window.show();
    return QGuiApplication::exec();
}
