/*
 * Builds the top of the side panel and tells through pictureHeight() where the rows start. The
 * constructor lays out the picture, puts the background behind it and the avatar over it, at first
 * with the default avatar. When the panel opens, refresh() fills the picture again and, the first
 * time, tries to swap in the loaded avatar.
 */
#include "kit/sidemenu/SidebarHeader.h"

#include "engine/display/Image.h"
#include "platform/FileSystem.h"

#include <utility>

namespace kormela {
namespace {

constexpr double AVATAR_RADIUS = 22.4;

} // namespace

bool SidebarHeader::isWanted(const SidebarOptions& options)
{
    const auto* name = std::get_if<QString>(&options.logoFileName);
    return !name || !name->isEmpty() || !options.logoFileNameImage.isEmpty();
}

SidebarHeader::SidebarHeader(ui::Stage& stage, const FileSystem& files, const SidebarOptions& options,
                             double panelWidth)
    : Group(stage), files_(files), options_(options)
{
    // Comes first because the background below takes the group's size, which the picture
    // determines.
    addPicture(panelWidth);
    addRect({0, 0, ui::TOP_LEFT}, size(), options_.COLOR_BACKGROUND).toBack();
    avatar_ =
        &addCircle({panelWidth - AVATAR_RADIUS, options_.IMAGE_HEIGHT - AVATAR_RADIUS}, AVATAR_RADIUS, TRANSPARENT);
    setAvatar({options_.avatarDefaultFileName, options_.avatarDefaultSystemDirectory});
}

void SidebarHeader::addPicture(double panelWidth)
{
    ui::DisplayObject* logo = nullptr;
    if (const auto* name = std::get_if<QString>(&options_.logoFileName)) {
        if (!options_.logoFileNameImage.isEmpty()) {
            addImage({0, 0, ui::TOP_LEFT}, options_.logoFileNameImage, QSizeF(panelWidth, options_.IMAGE_HEIGHT));
            pictureHeight_ = options_.IMAGE_HEIGHT;
        }
        if (!name->isEmpty())
            logo = picture_ = &addImage({}, *name);
    } else {
        logo = std::get<Ref<ui::DisplayObject>>(options_.logoFileName).get();
    }
    // Without a usable logo the height stays at IMAGE_HEIGHT if a backing picture was added,
    // otherwise at 0. The check also prevents a division by a zero width.
    if (!logo || logo->size().isEmpty())
        return;

    insert(*logo);
    logo->setScale(panelWidth / logo->width() * options_.SCALA_W);
    // Brings the top left corner to the group's origin whatever the anchor: bounds that start at
    // (-210, -50) shift the position by (210, 50).
    logo->setPosition(logo->position() - logo->bounds().topLeft());
    pictureHeight_ = logo->bounds().height();
}

void SidebarHeader::setAvatar(const File& file)
{
    if (files_.fileIsExists(file))
        avatar_->setFillPicture(file);
    else
        qInfo("Avatar not exist");
}

void SidebarHeader::refresh()
{
    if (!picture_)
        return;
    // Tried only at the first opening; if the file is missing then, only setAvatar() can bring it
    // in later.
    if (!std::exchange(hasOpened_, true))
        setAvatar({options_.avatarLoadedFileName, options_.avatarLoadedSystemDirectory});
    if (const File file = resource(std::get<QString>(options_.logoFileName)); files_.fileIsExists(file)) {
        picture_->setFillPicture(file);
        picture_->setFilter(options_.IMAGE_FILTER);
    }
}

} // namespace kormela
