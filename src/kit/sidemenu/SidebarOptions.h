/// How the side panel and its rows look. Pictures are resource names; an empty name means none.
#pragma once

#include "base/Color.h"
#include "base/Constants.h"
#include "base/Lifetime.h"
#include "engine/Pictures.h"
#include "engine/display/Text.h"
#include "platform/File.h"

#include <QString>

#include <optional>
#include <variant>

namespace kormela {

struct SidebarOptions {
    /// From the top of the safe area.
    double top = 0;
    /// Multiplies the base width, two thirds of the safe area.
    double SLIDEBAR_RATIO = 1;
    /// The panel widens until this text fits on a row.
    QString maxText;

    /// The header: a picture, or a ready object.
    std::variant<QString, Ref<ui::DisplayObject>> logoFileName;
    /// Lies behind a header that is a picture.
    QString logoFileNameImage;
    double IMAGE_HEIGHT = 128;
    ui::Filter IMAGE_FILTER;
    /// Multiplies the scale that fits the header to the panel's width.
    double SCALA_W = 1;

    Color COLOR_BACKGROUND = BLACK;
    /// By default `COLOR_BACKGROUND`.
    std::optional<Color> COLOR_BACKGROUND_LIST;
    Color COLOR_BACKGROUND_SHADING = BLACK.withAlpha(0.75);
    /// Fills the shade in place of its colour.
    QString BACKGRAUND_TRANSPARENT;
    /// Lies behind the rows.
    QString BACKGRAUND_IMAGE;

    Color COLOR_ROW = TRANSPARENT;
    Color COLOR_SEPARATOR_HIDE = TRANSPARENT;
    Color COLOR_TEXT_DEFAULT = BLACK;
    double TEXT_SIZE = 18;
    /// Where the rows begin when there is no header.
    double TEXT_OFFSET_Y = 0;
    /// The background of every row that has none of its own.
    QString SLIDEMENU_BUTTON;
    /// Runs along the bottom edge of every row.
    QString SLIDEMENU_BORDER;

    bool VERSION_ENABLE = false;
    /// Words among "left", "right", "top" and "bottom".
    QString VERSION_POSITION = u"left|top"_qs;
    Color VERSION_COLOR = BLACK;

    QString avatarDefaultFileName = u"Images/profile_default.png"_qs;
    Folder avatarDefaultSystemDirectory = Folder::Resource;
    /// Takes the default's place when the panel first opens.
    QString avatarLoadedFileName = GPGS_AVATAR_NAME;
    Folder avatarLoadedSystemDirectory = Folder::Caches;
};

/// A colour that is left out is the panel's.
struct SidebarRowOptions {
    double rowHeight = 48;
    std::optional<Color> rowColor;
    std::optional<Color> color_over;
    std::optional<Color> lineColor;
    std::optional<Color> fontColor;
    QString backgraund;
    /// Moves the icon and the label.
    double offset_y = 0;
    /// Moves the label.
    double offset_x = 0;
    QString font = ui::SYSTEM_FONT;
    ui::Align align = ui::Align::Left;
};

struct SidebarRow {
    QString image;
    QString label;
    SidebarRowOptions options;
};

} // namespace kormela
