/// The clue about which friends are asked.
#pragma once

#include "platform/File.h"

namespace kormela {

struct HelpParams {
    /// The clue on one line or, for a picture clue, the picture's path in `systemDirectory`.
    QString question;
    /// The answer with "*" for each letter that is not solved yet.
    QString answerEncrypted;
    bool isImage = false;
    Folder systemDirectory = Folder::Documents;
};

} // namespace kormela
