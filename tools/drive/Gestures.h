/// Fingers on a stage, moving as a person's would while a manual clock runs.
#pragma once

#include "base/Time.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace kormela {

namespace ui {
class Stage;
}

/// A text or a picture on the screen, with the centre of its visible part.
struct Sighting {
    QString name;
    QPointF center;
};

/// Coordinates are content units.
class Gestures {
public:
    virtual ~Gestures() = default;

    virtual ui::Stage& stage() = 0;
    virtual void wait(Milliseconds duration) = 0;

    void tap(QPointF point) { hold(point, 32ms); }
    void hold(QPointF point, Milliseconds duration);
    /// The finger is lifted while it still moves, unless it is given time to rest first.
    void drag(QPointF from, QPointF to, Milliseconds rest = 0ms);
    void pinch(QPointF center, double factor);
    void turnWheel(QPointF point, double steps);

    // These raise `Error` when there is no such thing.
    void tapText(const QString& text);
    void tapImage(const QString& name);
    void type(const QString& text);

    /// Back to front.
    std::vector<Sighting> texts();
    std::vector<Sighting> images();
    bool seesText(const QString& text);
    bool seesImage(const QString& name);

private:
    void tapTopmost(const std::vector<Sighting>& sightings, const QString& name);
    void moveFingers(const std::vector<std::pair<QPointF, QPointF>>& paths, Milliseconds rest);
};

} // namespace kormela
