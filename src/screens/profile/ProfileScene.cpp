/*
 * Builds the profile page and acts as the presenter's view. create stacks the blocks from top to
 * bottom: each add function takes the top it may use and returns where it ended, and the last
 * result becomes the scroll height. Taps go to the presenter, which answers through the IView
 * methods that update the widgets kept in lastSync_, tiles_ and rows_. Covers make a round trip:
 * the scene downloads them, the presenter judges the response and calls setCover.
 */
#include "screens/profile/ProfileScene.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "kit/ActionBar.h"
#include "kit/Func.h"
#include "kit/navigation/BackEvent.h"
#include "kit/routes/SocialRoutes.h"
#include "model/settings/User.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/NativeUi.h"
#include "screens/profile/AuthorizationBlock.h"
#include "screens/profile/ProfilePresenter.h"
#include "screens/profile/StatisticsTiles.h"
#include "screens/profile/TimeTexts.h"

namespace kormela::profile {
namespace {

constexpr Color BACKGROUND_COLOR = Color::bytes(1, 39, 52);
constexpr double BAR_HEIGHT = ActionBar::getDefaultHeight();
// The page's measures derive from the bar's height and the content's width. A bar of 48 gives a
// spacing of 6; a width of 320 gives margins of 16 and an inner width of 288.
constexpr double SPACING = BAR_HEIGHT / 8;
constexpr double MIDDLE = CONTENT_WIDTH / 2;
constexpr double MARGIN = CONTENT_WIDTH * 0.05;
constexpr double INNER_WIDTH = CONTENT_WIDTH - 2 * MARGIN;

const QString OK = u"Ок"_qs;

double addSeparator(ui::Group& page, double y)
{
    ui::Image& line = page.addImage({MIDDLE, y}, u"Images/Profile/separate_line.png"_qs);
    line.fitWidth(INNER_WIDTH);
    return line.bounds().bottom();
}

} // namespace

void ProfileScene::create(const ui::NoParams&)
{
    view().addBackdrop(BACKGROUND_COLOR);
    QRectF area = screen().safeRect();
    // The list takes the rest of the safe area below the action bar.
    area.setTop(addActionBar());
    auto& list = view().addWidget<ui::ScrollView>({area.topLeft(), ui::TOP_LEFT},
                                                  {.size = area.size(), .backgroundColor = BACKGROUND_COLOR});

    // Undoes the list's own offset. If the safe area starts at x = 20, the group sits at -20, and
    // x = 0 on the page is the screen's left edge again.
    ui::Group& page = list.content().addGroup({-area.left(), 0});
    double bottom = addSynchronisation(page, SPACING);
    bottom = addSeparator(page, bottom + SPACING);
    bottom = addStatistics(page, bottom + SPACING);
    // No spacing is added before this line, because the bottom returned by addStatistics already
    // reaches well below the lower row's origin.
    bottom = addSeparator(page, bottom);
    list.setScrollHeight(addSignInRows(page, bottom + SPACING));

    // Comes last, when the widgets that the presenter will update exist. The reference carries the
    // scene's lifetime, which lets the presenter notice that the screen is gone.
    with_.presenter.init({*this, lifetime()}, LoginButtons);
}

void ProfileScene::show(ui::Phase phase)
{
    // Registered at Will, before the presenter does its own work at Did.
    if (phase == ui::Phase::Will)
        with_.backEvent.addToStack();
    with_.presenter.onShow(phase);
}

void ProfileScene::hide(ui::Phase phase)
{
    with_.presenter.onHide(phase);
    // The presenter hears of the phase first, since the scene may not outlive its removal.
    if (phase == ui::Phase::Did)
        navigator().removeScene(routes::profile);
}

double ProfileScene::addActionBar()
{
    auto& bar = view().add<ActionBar>(ActionBar::Options{.color = BAR_COLOR});
    // Read once, when the bar is built: an id received later does not change this title.
    const QString account = with_.user.id ? u"(ID %1)"_qs.arg(*with_.user.id) : QString();
    bar.addBackAndTitle({.text = u"Профиль "_qs + account,
                         .x = ActionBar::getButtonSize() * 1.2,
                         .color = WHITE,
                         .font = FONT_BOLD,
                         .fontSize = 18},
                        [this] { with_.backEvent.toPrevScene(); });
    return bar.y() + BAR_HEIGHT;
}

double ProfileScene::addSynchronisation(ui::Group& page, double top)
{
    ui::Text& explanation =
        page.addText({MARGIN, top, ui::TOP_LEFT},
                     u"Чтобы сохранить успехи и продолжать игру\nна других устройствах нужно синхронизировать игру."_qs,
                     {.font = FONT_REGULAR, .size = 20, .width = INNER_WIDTH});
    func::resizeText(explanation, {CONTENT_WIDTH, BAR_HEIGHT});

    // With a bar of 48 and a spacing of 6 the centre is at top + 75 and the height is 42. The
    // button then runs from top + 54 to top + 96, one spacing below the 48 reserved for the
    // explanation.
    const auto& button = page.addWidget<ui::Button>({MIDDLE, top + BAR_HEIGHT + SPACING / 2 + BAR_HEIGHT / 2},
                                                    {.size = {INNER_WIDTH, BAR_HEIGHT - SPACING},
                                                     .fillColor = ACTION_COLOR,
                                                     .strokeWidth = 4,
                                                     .strokeColor = WHITE,
                                                     .label = u"Синхронизировать"_qs,
                                                     .font = FONT_BOLD,
                                                     .fontSize = CONTENT_WIDTH / 16,
                                                     .labelColor = WHITE,
                                                     .onEvent = [](const auto& event) { func::scaleButton(event); },
                                                     .onRelease = [this] { with_.presenter.onTapSync(); }});

    // Created with the label already in it, so that the line has a height to measure now. The
    // blocks below are placed by that height, not by the text that comes later.
    lastSync_ = &page.addText({MARGIN, button.bounds().bottom() + SPACING, ui::TOP_LEFT}, LAST_SYNC_LABEL,
                              {.font = FONT_REGULAR, .size = 20});
    func::resizeText(*lastSync_, {CONTENT_WIDTH * 0.3, BAR_HEIGHT});
    return lastSync_->bounds().bottom();
}

double ProfileScene::addStatistics(ui::Group& page, double top)
{
    ui::Text& heading =
        page.addText({MARGIN, top, ui::TOP_LEFT}, u"Ваши достижения:"_qs, {.font = FONT_BOLD, .size = 24});
    func::resizeText(heading, {CONTENT_WIDTH, BAR_HEIGHT * 0.47});

    tiles_ = &page.add<StatisticsTiles>();
    tiles_->setPosition({MIDDLE, top + StatisticsTiles::TILE_HEIGHT});
    // The lower row's offset counts from the group's own y, so both are added before the room for
    // the tile.
    return tiles_->y() + StatisticsTiles::LOWER_ROW_Y + StatisticsTiles::TILE_HEIGHT * 0.75;
}

double ProfileScene::addSignInRows(ui::Group& page, double top)
{
    constexpr double ROW_STEP = BAR_HEIGHT + SPACING;
    const auto& heading =
        page.addText({MARGIN, top, ui::TOP_LEFT}, u"Авторизация:"_qs, {.font = FONT_BOLD, .size = 20});

    double y = top + heading.height() * 2.2;
    for (const LoginKind kind : LoginButtons) {
        // The key stays `Gpgs` even where the block itself is told `Gc`. Tapping then reports
        // `Gc`, while states and pictures still find the row under `Gpgs`.
        rows_[kind] = &page.addWidget<AuthorizationBlock>(
            {MIDDLE, y}, {.kind = kind == LoginKind::Gpgs && with_.device.isIos() ? LoginKind::Gc : kind,
                          .height = BAR_HEIGHT,
                          .onLogin = [this](LoginKind tapped) { with_.presenter.onTapLogin(tapped); },
                          .onLogout = [this](LoginKind tapped) { with_.presenter.onTapLogout(tapped); }});
        y += ROW_STEP;
    }
    // After the loop y is one step past the last row's centre. With a bar of 48 and a spacing of 6
    // the step is 54, so the result is 27 below that centre: half a row and 3 to spare.
    return y - ROW_STEP / 2;
}

void ProfileScene::setLastTimeSync(Seconds elapsed)
{
    if (elapsed < 0s)
        lastSync_->setVisible(false);
    else
        setSyncMessage(lastSyncText(elapsed));
}

void ProfileScene::setSyncMessage(const QString& text)
{
    lastSync_->setText(text);
    // Needed because a negative time may have hidden the line before.
    lastSync_->setVisible(true);
}

void ProfileScene::showAchievements(const std::vector<ProfileStatEntry>& entries)
{
    // The tiles are filled before the cover is looked for, since a cached cover is set at once.
    tiles_->fill(entries);
    for (const ProfileStatEntry& entry : entries)
        if (const auto* best = std::get_if<BestTime>(&entry))
            loadCover(best->cover);
}

void ProfileScene::loadCover(const QString& name)
{
    // One relative name serves twice: "a.png" becomes "covers/a.png" both in the caches folder and
    // after the server's path.
    const File cover{u"covers/"_qs + name, Folder::Caches};
    if (with_.files.fileIsExists(cover))
        return setCover(cover);
    // The presenter gets the response rather than the scene, because it chooses between the
    // downloaded file and the stock cover.
    with_.http.download(
        *this, {.url = with_.deployment.SERVER_PATH + cover.name}, cover,
        [this, cover](const HttpResponse& response) { with_.presenter.downloadCover(response, cover); });
}

void ProfileScene::setCover(const File& picture)
{
    tiles_->setCover(picture);
}

void ProfileScene::setTimeWorldRecordAchivment(std::optional<Seconds> time)
{
    tiles_->setWorldRecord(time);
}

void ProfileScene::showButtonsAuthorization(const std::vector<SignInRowState>& rows)
{
    // `at` throws for a kind without a row. The presenter was given the same LoginButtons from
    // which the rows were built, so the kinds match.
    for (const SignInRowState& row : rows)
        rows_.at(row.typeButton)->setState(row.isLogin);
}

void ProfileScene::setAvatarGpgs(const File& picture)
{
    // Reaches the Game Center row as well, which is stored under this key.
    rows_.at(LoginKind::Gpgs)->setAvatar(picture);
}

void ProfileScene::setAvatarVk(const File& picture)
{
    rows_.at(LoginKind::Vk)->setAvatar(picture);
}

void ProfileScene::setAvatarFb(const File& picture)
{
    rows_.at(LoginKind::Fb)->setAvatar(picture);
}

void ProfileScene::showMessageSyncError()
{
    with_.nativeUi.showAlert(
        {u"Синхронизация"_qs, u"Ошибка синхронизации, проверьте подключение к интернету."_qs, {OK}});
}

void ProfileScene::showMessageErrorLoginEmail()
{
    // The alert has a single button, so its index is ignored: closing the message is what moves
    // the player on to the game services.
    with_.nativeUi.showAlert(
        *this, {u"Email"_qs, u"К сожалению регистрация через email сейчас не доступна. Попробуйте позже."_qs, {OK}},
        [this](int) { with_.presenter.onTapMessageErrorLoginEmail(); });
}

void ProfileScene::showMessageGpgsNeedForSync()
{
    with_.nativeUi.showAlert(
        {u"Ошибка"_qs,
         u"Синхронизация прервана. Для завершения нужно авторизироваться через Google Play Game Services."_qs,
         {OK}});
}

} // namespace kormela::profile
