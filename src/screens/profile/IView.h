/// What the profile's presenter needs of its screen.
#pragma once

#include "base/Time.h"
#include "platform/File.h"
#include "screens/profile/LoginButtons.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace kormela::profile {

struct BestTime {
    Seconds time{};
    QString name;
    QString path;
    QString cover;
};

/// The record for the puzzle of `BestTime` has been asked for.
struct WorldRecord {};

struct CountCompelete {
    int count = 0;
};

struct CountBegan {
    int count = 0;
};

using ProfileStatEntry = std::variant<BestTime, WorldRecord, CountCompelete, CountBegan>;

struct SignInRowState {
    LoginKind typeButton = LoginKind::Gpgs;
    bool isLogin = false;
};

class IView {
public:
    virtual ~IView() = default;

    /// A negative time hides the line.
    virtual void setLastTimeSync(Seconds elapsed) = 0;
    virtual void setSyncMessage(const QString& text) = 0;

    virtual void showAchievements(const std::vector<ProfileStatEntry>& entries) = 0;
    virtual void setCover(const File& picture) = 0;
    /// Nothing when the record could not be had.
    virtual void setTimeWorldRecordAchivment(std::optional<Seconds> time) = 0;

    virtual void showButtonsAuthorization(const std::vector<SignInRowState>& rows) = 0;
    virtual void setAvatarGpgs(const File& picture) = 0;
    virtual void setAvatarVk(const File& picture) = 0;
    virtual void setAvatarFb(const File& picture) = 0;

    virtual void showMessageSyncError() = 0;
    virtual void showMessageErrorLoginEmail() = 0;
    virtual void showMessageGpgsNeedForSync() = 0;
};

} // namespace kormela::profile
