/// What the session log records of a request for a scene.
#pragma once

#include <QJsonObject>

namespace kormela {

namespace ui {
struct SceneRequest;
}

/// The effect and, where they can help to understand a crash, the parameters.
QJsonObject describe(const ui::SceneRequest& request);

} // namespace kormela
