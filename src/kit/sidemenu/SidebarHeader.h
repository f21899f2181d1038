/// The top of the side panel: a picture as wide as the panel, and the player's avatar.
#pragma once

#include "engine/display/Group.h"
#include "kit/sidemenu/SidebarOptions.h"

namespace kormela {

class FileSystem;

class SidebarHeader : public ui::Group {
public:
    static bool isWanted(const SidebarOptions& options);

    SidebarHeader(ui::Stage& stage, const FileSystem& files, const SidebarOptions& options, double panelWidth);

    /// Where the rows begin.
    double pictureHeight() const { return pictureHeight_; }
    /// A file that does not exist leaves the avatar as it is.
    void setAvatar(const File& file);
    /// To be called whenever the panel opens.
    void refresh();

private:
    void addPicture(double panelWidth);

    const FileSystem& files_;
    SidebarOptions options_;
    /// Null when the header is a ready object.
    ui::Image* picture_ = nullptr;
    ui::Rect* avatar_ = nullptr;
    double pictureHeight_ = 0;
    bool hasOpened_ = false;
};

} // namespace kormela
