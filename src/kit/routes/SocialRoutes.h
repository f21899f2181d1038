/// The scenes of the player's account and friends.
#pragma once

#include "engine/scenes/Navigator.h"
#include "platform/File.h"

namespace kormela {

struct HelpParams {
    /// The clue on one line or, for a picture clue, the picture's path in `systemDirectory`.
    QString question;
    /// The answer with "*" for every letter that is not solved.
    QString answerEncrypted;
    bool isImage = false;
    Folder systemDirectory = Folder::Documents;
};

namespace routes {
inline constexpr ui::Route<> profile{"profile"};
inline constexpr ui::Route<> friendsList{"friendsList"};
inline constexpr ui::Route<> recommendedAuthorize{"recommendedAuthorize"};
inline constexpr ui::Route<HelpParams> help{"help"};
} // namespace routes

} // namespace kormela
