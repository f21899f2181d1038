/// The scenes in which a puzzle is solved.
#pragma once

#include "engine/scenes/Navigator.h"
#include "platform/File.h"

#include <optional>

namespace kormela {

/// What is left out keeps its value from the puzzle opened last.
struct ScanwordSceneParams {
    /// The puzzle's folder, ending with a separator.
    std::optional<QString> pathToScanword;
    std::optional<int> scanword_id;
    /// With a new folder and without this, the documents folder.
    std::optional<Folder> systemDirectory;
};

struct ZoomImageParams {
    /// The picture's path in `systemDirectory`.
    QString filename;
    Folder systemDirectory = Folder::Documents;
};

namespace routes {
inline constexpr ui::Route<ScanwordSceneParams> SceneGrid{"SceneGrid"};
inline constexpr ui::Route<ScanwordSceneParams> SceneQuestionsList{"SceneQuestionsList"};
inline constexpr ui::Route<ZoomImageParams> zoomImage{"zoomImage"};
inline constexpr ui::Route<> askVK{"askVK"};
} // namespace routes

/// Makes the puzzle be built anew, with the settings and the balance of that time, when the player returns to it.
inline void removePuzzleScenes(ui::Navigator& navigator)
{
    navigator.removeScene(routes::SceneQuestionsList);
    navigator.removeScene(routes::SceneGrid);
}

} // namespace kormela
