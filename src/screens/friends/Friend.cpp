/*
 * Builds one row from the shared measures in the config and the data of one friend. Positions
 * count from the row's centre, so those on the left are negative. The name is fitted last, because
 * its room ends where the button begins. Afterwards only the photo's picture and the button can
 * change.
 */
#include "screens/friends/Friend.h"

#include "engine/Display.h"
#include "kit/Dialog.h"
#include "kit/Func.h"
#include "screens/friends/FriendConfig.h"
#include "screens/friends/FriendItem.h"

namespace kormela::friends {
namespace {

constexpr Color PHOTO_COLOR = Color::grey(0.75);
constexpr Color NAME_COLOR = Color::grey(0.2);
constexpr Color BUTTON_COLOR = Color::bytes(0, 120, 190);
constexpr Color PRESSED_COLOR = Color::bytes(121, 184, 51);
constexpr double NAME_GAP = 4;

} // namespace

Friend::Friend(ui::Stage& stage, const FriendConfig& config, const FriendItem& data, const Listener& listener)
    : Group(stage)
{
    // The photo starts at minus this and the button ends at plus this. A row 284 wide with a
    // padding of 8 gives 134.
    const double edge = config.width / 2 - config.padding;
    addRoundedRect({}, {config.width, config.height}, config.padding);
    photo_ = &addRoundedRect({-edge, 0, ui::LEFT}, {config.photoSide, config.photoSide}, config.photoCornerRadius,
                             PHOTO_COLOR);
    // std::bind_front stores copies of the listener and the id, so the button does not depend on
    // the constructor's arguments.
    button_ = dialog::addRoundedButton(*this, {edge, 0, ui::RIGHT},
                                       {.label = u"Пригласить"_qs,
                                        .size = config.buttonSize,
                                        .color = BUTTON_COLOR,
                                        .overColor = PRESSED_COLOR,
                                        .cornerRadius = config.buttonSize.width() * 0.05,
                                        .font = config.font,
                                        .fontSize = config.fontSize},
                                       std::bind_front(listener, data.id));

    ui::Text& userName = addText({config.nameX, 0, ui::LEFT}, data.first_name + u'\n' + data.last_name,
                                 {.font = config.font, .size = config.fontSize, .color = NAME_COLOR});
    // In that row the button, 70 wide, starts at 64 and the name at -76, which leaves 64 - 4 + 76
    // = 136.
    func::resizeText(userName, {button_->bounds().left() - NAME_GAP - config.nameX, config.height});
}

void Friend::setAvatar(const File& file)
{
    if (ui::Picture picture = stage().pictures().open(file); picture.isValid())
        photo_->setFillPicture(std::move(picture));
}

void Friend::removeButton()
{
    // An invited friend's row can be dressed again when the button is already gone.
    if (button_)
        button_->removeSelf();
}

} // namespace kormela::friends
