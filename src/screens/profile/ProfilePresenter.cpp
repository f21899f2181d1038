/*
 * Decides what the profile screen shows and carries out its taps. Once the screen has appeared, it
 * reads the last synchronisation, the statistics and the sign-in states and pushes them to the
 * view. Signing in to a network leads through the game services when the player is not signed in
 * there, with the network's id carried along to the registration. Work that must finish without
 * the screen runs on lifetime_ and checks view_ before showing anything; requests that serve the
 * screen alone are tied to the view's owner. init must come before onShow.
 */
#include "screens/profile/ProfilePresenter.h"

#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/ConfigManager.h"
#include "model/settings/User.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/NativeUi.h"
#include "services/account/GooglePlayGameServices.h"
#include "services/account/UserExists.h"
#include "services/account/UserLogin.h"
#include "services/api/ApiServer.h"
#include "services/social/Facebook.h"
#include "services/social/Login.h"
#include "services/social/UserImage.h"
#include "services/social/Vkontakte.h"
#include "services/sync/Synchronizer.h"

namespace kormela::profile {
namespace {

/// The time that the networks' clients are given to sign out.
constexpr Milliseconds REFRESH_DELAY = 200ms;
// Any negative value would do: it makes the view hide the line.
constexpr Seconds NEVER = -1s;

} // namespace

void ProfilePresenter::init(Ref<IView> view, std::span<const LoginKind> rowKinds)
{
    view_ = std::move(view);
    // Copied, so the caller's span need not outlive this call.
    rowKinds_.assign(rowKinds.begin(), rowKinds.end());
}

void ProfilePresenter::onShow(ui::Phase phase)
{
    if (phase != ui::Phase::Did)
        return;
    refreshLastSync();
    refreshStatistics();
    refreshRows();
}

void ProfilePresenter::onHide(ui::Phase phase)
{
    if (phase != ui::Phase::Will)
        return;
    // Stops what matters to a visible screen alone. A synchronisation or sign-in under way is left
    // to finish.
    refreshTimer_.cancel();
    worldRecordRequest_.cancel();
}

void ProfilePresenter::onTapSync()
{
    // Either saved credentials or a game-services session is enough to synchronise; without both,
    // signing in comes first.
    if (with_.user.hasCredentials() || with_.gpgs.isLogin())
        syncFull();
    else
        signInToGameServices();
}

void ProfilePresenter::onTapLogin(LoginKind kind)
{
    switch (kind) {
    case LoginKind::Gpgs:
    case LoginKind::Gc:
        return signInToGameServices();
    case LoginKind::Vk:
        return signInToNetwork(SocialNetwork::Vk);
    case LoginKind::Fb:
        return signInToNetwork(SocialNetwork::Facebook);
    case LoginKind::Email:
        // There is no sign-in by email: closing this message leads to onTapMessageErrorLoginEmail,
        // which turns to the game services.
        return view_->showMessageErrorLoginEmail();
    }
}

void ProfilePresenter::onTapLogout(LoginKind kind)
{
    // Leaving the game services takes the networks along, while leaving a network touches nothing
    // else. `Gc` has no branch because its row never shows a logout button.
    if (kind == LoginKind::Gpgs) {
        with_.gpgs.logout();
        signOutOfNetworks();
    } else if (kind == LoginKind::Vk) {
        with_.vk.logout();
    } else if (kind == LoginKind::Fb) {
        with_.facebook.logout();
    }
    // Replaces a refresh still pending, so two quick logouts redraw the rows once, 200 ms after
    // the second.
    refreshTimer_.cancel();
    refreshTimer_ = with_.clock.after(lifetime_, REFRESH_DELAY, [this] { refreshRows(); });
}

void ProfilePresenter::onTapMessageErrorLoginEmail()
{
    if (!with_.gpgs.isLogin())
        signInToGameServices();
}

void ProfilePresenter::downloadCover(const HttpResponse& response, const File& cover)
{
    if (view_)
        view_->setCover(response.isOk() ? cover : resource(u"Images/cover.png"_qs));
}

void ProfilePresenter::refreshLastSync()
{
    const UnixTime last = with_.synchronizer.getLastTimeSync();
    // A negative stored time means no synchronisation yet. Otherwise the view gets the age: 1000
    // stored and 1090 now give 90 seconds.
    view_->setLastTimeSync(last < 0 ? NEVER : Seconds(with_.clock.unixTime() - last));
}

void ProfilePresenter::refreshStatistics()
{
    std::vector<ProfileStatEntry> entries;
    if (const auto best = with_.storage.getBestSolvingTimeScanword()) {
        // The two entries go together: without a best time there is no puzzle whose world record
        // could be asked for. The counts below are added in either case.
        entries = {BestTime{best->solving_time.value_or(0s), best->name, best->path, best->cover}, WorldRecord{}};
        requestWorldRecord(best->id);
    }
    entries.emplace_back(CountCompelete{with_.storage.getCountCompletedScanwords()});
    entries.emplace_back(CountBegan{with_.storage.getCountBeganScanwords()});
    view_->showAchievements(entries);
}

void ProfilePresenter::requestWorldRecord(int scanwordId)
{
    // Statistics are refreshed again after a synchronisation, and a late answer about the earlier
    // puzzle must not overwrite the new record.
    worldRecordRequest_.cancel();
    worldRecordRequest_ =
        with_.apiServer.getScanwordRecord(view_.owner(), scanwordId, [this](const std::optional<Seconds>& time) {
            view_->setTimeWorldRecordAchivment(time);
        });
}

void ProfilePresenter::refreshRows()
{
    // The logout timer and the sign-in callbacks run on the presenter's lifetime, so they can get
    // here with no view.
    if (!view_)
        return;
    std::vector<SignInRowState> rows;
    rows.reserve(rowKinds_.size());
    for (const LoginKind kind : rowKinds_)
        rows.push_back({kind, isLogin(kind)});
    view_->showButtonsAuthorization(rows);
    // Comes after the rows, because setting a row's state also decides whether its avatar is
    // visible.
    refreshPictures();
}

bool ProfilePresenter::isLogin(LoginKind kind) const
{
    // `Gc` and `Email` yield false. The game-services row is asked about as `Gpgs` on iOS too.
    return (kind == LoginKind::Gpgs && with_.gpgs.isLogin()) || (kind == LoginKind::Vk && with_.vk.isLoggedIn()) ||
           (kind == LoginKind::Fb && with_.facebook.isLoggedIn());
}

void ProfilePresenter::refreshPictures()
{
    if (with_.gpgs.isLogin() && with_.gpgs.isExistPlayerPhoto())
        view_->setAvatarGpgs(GooglePlayGameServices::getPlayerPhotoInfo());
    if (const auto id = with_.vk.getUserId())
        tryGetImage(SocialNetwork::Vk, *id, &IView::setAvatarVk);
    // The Facebook id is read from the settings, apart from the session, so the sign-in has to be
    // checked as well.
    if (const auto id = with_.config.getUserFacebookId(); id && with_.facebook.isLoggedIn())
        tryGetImage(SocialNetwork::Facebook, *id, &IView::setAvatarFb);
}

void ProfilePresenter::tryGetImage(SocialNetwork network, const QString& id, ShowAvatar show)
{
    // Serves the stored picture and the downloaded one alike. The member pointer picks the row,
    // and the file is worked out beforehand so that the callback needs nothing from the presenter.
    const auto onLoaded = [view = view_, show, file = UserImage::getFile(network, id)](bool isError) {
        if (!isError)
            ((*view).*show)(file);
    };
    if (with_.userImage.isExist(network, id))
        onLoaded(false);
    else
        with_.userImage.load(view_.owner(), network, id, onLoaded);
}

void ProfilePresenter::syncFull()
{
    with_.nativeUi.setActivityIndicator(true);
    view_->setSyncMessage(u"Обновление..."_qs);
    with_.storage.setNotSyncStatus();
    // Runs on the presenter's lifetime, so the indicator switched on above is switched off even if
    // the screen has gone.
    with_.synchronizer.syncFull(lifetime_, [this](const SyncResult& result) { onSynchronised(result); });
}

void ProfilePresenter::onSynchronised(const SyncResult& result)
{
    with_.nativeUi.setActivityIndicator(false);
    // The time is saved before the view is checked, so a synchronisation that outlasts the screen
    // still counts.
    if (!result.isError)
        with_.config.setLastTimeSync(with_.clock.unixTime());
    if (!view_)
        return;
    if (result.isError)
        return view_->showMessageSyncError();
    view_->setLastTimeSync(0s);
    refreshStatistics();
}

void ProfilePresenter::signInToGameServices(const QString& socialId)
{
    // socialId is empty when the sign-in began at the game services themselves; otherwise it is
    // the network id that brought the player here.
    with_.gpgs.auth(lifetime_,
                    [this, socialId](const GameServicesEvent& event) { onGameServicesEvent(event, socialId); });
}

void ProfilePresenter::onGameServicesEvent(const GameServicesEvent& event, const QString& socialId)
{
    if (event.isError) {
        // A player with saved credentials can synchronise without the game services, so their
        // failure passes silently.
        if (with_.user.hasCredentials())
            return;
        signOutOfNetworks();
        if (!view_)
            return;
        refreshPictures();
        view_->showMessageGpgsNeedForSync();
    } else if (event.type == GameServicesEvent::Type::Login) {
        // A player who already has an id is not registered again; the rows are refreshed either
        // way.
        if (!with_.user.id)
            with_.userLogin.registrationService(event.player, RegistrationType::Gpgs, socialId);
        refreshRows();
    } else if (event.type == GameServicesEvent::Type::LoadAvatar && view_) {
        view_->setAvatarGpgs(event.avatar);
    }
}

void ProfilePresenter::signInToNetwork(SocialNetwork network)
{
    with_.socialLogin.get(lifetime_, network, [this, network](const std::optional<SocialIdentity>& identity) {
        if (identity)
            onSocialId(network, identity->id);
    });
}

void ProfilePresenter::onSocialId(SocialNetwork network, const QString& id)
{
    const bool isFacebook = network == SocialNetwork::Facebook;
    // Saved before the branches, since refreshPictures reads the id from the settings on whichever
    // road follows.
    if (isFacebook)
        with_.config.setUserFacebookId(id);
    // The registration needs a game-services player, so that sign-in goes first and takes the id
    // with it.
    if (!with_.gpgs.isLogin())
        return signInToGameServices(id);

    const RegistrationType type = isFacebook ? RegistrationType::Facebook : RegistrationType::Vk;
    with_.userExists.isExists(lifetime_, type, id, [this, type, id](bool isExists) {
        if (isExists)
            with_.userLogin.registrationService(with_.gpgs.getPlayer(), type, id);
        else
            refreshRows();
    });
}

void ProfilePresenter::signOutOfNetworks()
{
    if (with_.vk.isLoggedIn())
        with_.vk.logout();
    if (with_.facebook.isLoggedIn())
        with_.facebook.logout();
}

} // namespace kormela::profile
