/// What the loader needs of the screens.
#pragma once

namespace kormela {

class LoaderHost {
public:
    virtual ~LoaderHost() = default;

    virtual bool isSplashCurrent() const = 0;
    /// Goes to the home scene. The catalogue is open by then.
    virtual void goHome() = 0;
    /// Shows the overlay that tells of a newer application, over whatever scene is current.
    virtual void showNewVersion() = 0;
};

} // namespace kormela
