/*
 * Draws the settings as rows in a scroll view and passes taps on them to the presenter. `create`
 * sets up the background, the bar and an empty scroll view, then calls the presenter's `init`,
 * which answers through `createScreen` with the filled groups. A shared cursor runs down the
 * content while the rows are laid. The handlers keep references into the scene's own copy of the
 * groups, so that copy must not be replaced while the rows exist.
 */
#include "screens/settings/SettingsScene.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "kit/ActionBar.h"
#include "kit/AudioPlayer.h"
#include "kit/navigation/BackEvent.h"
#include "model/settings/ConfigManager.h"
#include "screens/settings/SettingsPresenter.h"

#include <algorithm>

namespace kormela::settings {
namespace {

constexpr Color TEXT_COLOR = Color::bytes(37, 49, 71);
constexpr Color SEPARATOR_COLOR = Color::bytes(125, 137, 161, 0.5);
constexpr double HEADING_X = 32;
constexpr double SPACE_ABOVE_HEADING = 30;
constexpr double SPACE_BELOW_HEADING = 43;
constexpr double ROW_HEIGHT = 44;
constexpr double BOX_X = 30;
constexpr QSizeF BOX_SIZE{29, 29};
constexpr double LABEL_X = 59;
constexpr double RIGHT_MARGIN = 8;

} // namespace

SettingsScene::SettingsScene(SettingsPresenter& presenter, const ConfigManager& config, AudioPlayer& audioPlayer,
                             BackEvent& backEvent)
    : presenter_(presenter), config_(config), audioPlayer_(audioPlayer), backEvent_(backEvent)
{}

void SettingsScene::create(const SettingsParams&)
{
    view().addImage({screen().origin(), ui::TOP_LEFT}, u"Images/background_shop.png"_qs, screen().actualSize());
    view().add<ActionBar>().addBackAndTitle({.text = u"Настройки"_qs}, [this] { onBack(); });
    const QRectF list = screen().safeRect().adjusted(0, ActionBar::getDefaultHeight(), 0, 0);
    scrollView_ = &view().addWidget<ui::ScrollView>({list.topLeft(), ui::TOP_LEFT},
                                                    {.size = list.size(), .backgroundColor = TRANSPARENT});
    // Comes last because `init` calls `createScreen` before it returns, and that needs
    // `scrollView_`.
    presenter_.init({*this, lifetime()});
}

void SettingsScene::show(ui::Phase phase)
{
    presenter_.onShow(phase);
}

void SettingsScene::hide(ui::Phase phase)
{
    presenter_.onHide(phase);
}

void SettingsScene::createScreen(const SettingsGroups& items)
{
    // The old rows go before `groups_` is replaced, since their handlers refer to its items.
    scrollView_->content().clear();
    groups_ = items;
    // The first separator lies just out of sight.
    cursor_ = -1;
    for (SettingsGroup& group : groups_)
        addGroup(group);
    const QMarginsF& insets = screen().insets;
    // After a row the cursor stands 44 below that row's centre, so half a row back is its bottom
    // edge: a last row at 100 leaves the cursor at 144, and the bottom is 122.
    const double lastRowBottom = cursor_ - ROW_HEIGHT / 2;
    scrollView_->setScrollHeight(
        std::max(lastRowBottom, cursor_ + ActionBar::getDefaultHeight() - insets.top() - insets.bottom()));
}

// Each group starts where the cursor was left. From -1 the heading lies at 29, the first row at 72
// and the second at 116.
void SettingsScene::addGroup(SettingsGroup& group)
{
    ui::Group& rows = scrollView_->content().addGroup();
    rows.addRect({scrollView_->width() / 2, cursor_}, {scrollView_->width() * 0.9, 1}, SEPARATOR_COLOR);
    cursor_ += SPACE_ABOVE_HEADING;
    rows.addText({HEADING_X, cursor_, ui::LEFT}, group.label + u':',
                 {.font = FONT_BOLD, .size = 16, .color = TEXT_COLOR});
    cursor_ += SPACE_BELOW_HEADING;

    for (SettingsItem& item : group.content) {
        if (item.type == SettingsItem::Type::Social)
            addSocial(rows, item);
        else
            addSwitch(rows, group.id, item);
        cursor_ += ROW_HEIGHT;
    }
}

void SettingsScene::addSwitch(ui::Group& rows, const QString& groupId, const SettingsItem& item)
{
    const bool isRadio = item.type == SettingsItem::Type::Radio;
    // `item` is captured by reference and reaches the element of `groups_` itself, so it stays
    // valid after this method returns. The id is copied. A radio tap ignores `isOn`, because the
    // item's value is what gets stored.
    const auto onPress = [this, isRadio, groupId, &item](bool isOn) {
        if (isRadio)
            presenter_.onTapRadio(groupId, item);
        else
            presenter_.onTapCheckbox(isOn, item);
    };
    rows.addWidget<ui::Switch>({BOX_X, cursor_},
                               {.style = isRadio ? ui::Switch::Style::Radio : ui::Switch::Style::Checkbox,
                                .size = BOX_SIZE,
                                .isOn = item.isOn,
                                .sheet = ui::ImageSheet(u"Images/checkbox.png"_qs, {160, 80}, {80, 80}, 2),
                                .onPress = onPress});
    addLabel(rows, item.label);
}

void SettingsScene::addSocial(ui::Group& rows, SettingsItem& item)
{
    ui::Text& label = addLabel(rows, item.isLogon ? item.logoff : item.logon);
    // The text serves as the row's owner, which ties a login that answers late to the label it
    // would change.
    const SocialRow row{label, item, [&label](const QString& text) { label.setText(text); }};
    // The button spans the whole width of the list, so a tap on the label counts as well as one on
    // the picture.
    rows.addWidget<ui::Button>({0, cursor_, ui::LEFT}, {.id = u"settings:"_qs + item.id,
                                                        .size = {scrollView_->width(), ROW_HEIGHT},
                                                        .onRelease = [this, row] { presenter_.onTapSocial(row); }})
        .addImage({BOX_X, ROW_HEIGHT / 2}, item.image, BOX_SIZE);
}

ui::Text& SettingsScene::addLabel(ui::Group& rows, const QString& text) const
{
    // The text gets what remains between its left edge and the margin: in a list 320 wide, 320 -
    // 59 - 8 = 253.
    const double width = scrollView_->width() - LABEL_X - RIGHT_MARGIN;
    return rows.addText({LABEL_X, cursor_, ui::LEFT}, text,
                        {.font = FONT_REGULAR, .size = 14, .color = TEXT_COLOR, .width = width});
}

void SettingsScene::onBack()
{
    // A synchronisation may have changed the setting since the screen was last told.
    setIsAllowSound(config_.getSound());
    if (isAllowSound_)
        audioPlayer_.playSound(Sound::Button);
    backEvent_.toPrevScene();
}

} // namespace kormela::settings
