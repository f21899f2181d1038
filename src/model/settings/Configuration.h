/// The player's settings, score, hint balance and account, and their form as JSON.
#pragma once

#include "base/Time.h"
#include "model/settings/User.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kormela {

/// Each member is named as its key and starts with its default.
struct Configuration {
    /// A value that is absent or of the wrong type takes its default.
    static Configuration fromJson(const QJsonObject& record);
    QJsonObject toJson() const;

    struct Hints {
        int count = 20;
        /// The rewarded videos of the current window.
        int reward = 0;
        /// When the last rewarded video was watched, or the window reset.
        UnixTime unixtime = 0;
    };

    int rating = 0;
    int solved = 0;
    Hints hints;

    User user;
    /// Stored inside `user`.
    std::optional<QString> user_facebook_id;
    /// Stored as -1 until there has been an account.
    std::optional<QString> last_user_id;
    UnixTime lastTimeSync = -1;

    int tutorial = 0;
    int keyboard = 1;
    int widekeyboard = 1;
    int interval_video = 86400;
    QString filter = u"all"_qs;

    bool vibrator = true;
    bool joke = true;
    bool popup_scanword = true;
    bool sound = false;
    bool removeHint = false;
    bool autoaim = true;
    bool alert = true;
    bool skip = true;
    bool autoOffDisplay = false;
    bool enlargeQuestion = false;
    bool enlargeImage = false;
    bool infinityInput = false;
    bool deleteStopFirstLetter = false;
    bool percent = false;
    bool moveGrid = false;
    bool howToBuy = true;
    bool bigQuestionBar = true;
    bool animateInputLetters = true;
    bool notifications = true;
};

} // namespace kormela
