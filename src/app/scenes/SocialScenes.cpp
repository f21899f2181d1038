/*
 * Registers the profile, friends and sharing scenes. Profile, friends list and help each have a
 * presenter that is created once and kept by the route's factory; the remaining overlays are built
 * straight from services. Login, sharing and picture loading go through the common services, so a
 * change made in one scene works on the same objects that the others use.
 */
#include "app/Services.h"
#include "app/scenes/Scenes.h"
#include "engine/scenes/SceneManager.h"
#include "kit/routes/SocialRoutes.h"
#include "platform/Device.h"
#include "screens/friends/FriendsListOverlay.h"
#include "screens/friends/FriendsListPresenter.h"
#include "screens/friends/FriendsListVkOverlay.h"
#include "screens/profile/ProfilePresenter.h"
#include "screens/profile/ProfileScene.h"
#include "screens/profile/RecommendedAuthorizeOverlay.h"
#include "screens/sharing/HelpOverlay.h"
#include "screens/sharing/HelpPresenter.h"
#include "screens/sharing/VictoryOverlay.h"

namespace kormela {
namespace {

void addProfileScenes(ui::SceneManager& scenes, Services& services)
{
    using namespace profile;
    // The fields are given by position, so their order has to match the struct's declaration.
    const auto presenter = std::make_shared<ProfilePresenter>(ProfilePresenter::Collaborators{
        services.clock, services.nativeUi, services.config, services.user, services.storage, services.apiServer,
        services.synchronizer, services.gameServices, services.vk, services.facebook, services.login,
        services.userImage, services.userExists, services.userLogin});
    scenes.add(routes::profile, [&services, presenter] {
        return std::make_unique<ProfileScene>(
            ProfileScene::Collaborators{*presenter, services.backEvent, services.nativeUi, services.http,
                                        services.files, services.device.info(), services.deployment, services.user});
    });
    // Goes through accountSignIn, the same object that Startup uses for the sign-in at launch.
    scenes.add(routes::recommendedAuthorize,
               [&services] { return std::make_unique<RecommendedAuthorizeOverlay>(services.accountSignIn); });
}

void addFriendsScenes(ui::SceneManager& scenes, Services& services)
{
    using namespace friends;
    // A local bundle that is copied into both users below. The lambda has to capture it by value,
    // because a reference would dangle once this function returns.
    const FriendPictures::Collaborators forPictures{services.vk, services.http, services.clock, services.files};
    const auto presenter = std::make_shared<FriendsListPresenter>(
        FriendsListPresenter::Collaborators{scenes, services.nativeUi, services.vk, services.config, services.serverLog,
                                            services.analytics},
        forPictures);
    scenes.add(routes::friendsList,
               [presenter, &scenes] { return std::make_unique<FriendsListOverlay>(*presenter, scenes); });
    // This list has no presenter and gets its own copy of the picture collaborators, so it does
    // not depend on the other list having been opened.
    scenes.add(routes::friendsListVK, [&services, forPictures] {
        return std::make_unique<FriendsListVkOverlay>(services.nativeUi, forPictures);
    });
}

// Help and victory both send through shareChannels. Help does so by way of its presenter, while
// the victory overlay gets the channels directly, along with the puzzle storage and the config.
void addSharingScenes(ui::SceneManager& scenes, Services& services)
{
    using namespace sharing;
    const auto presenter = std::make_shared<HelpPresenter>(services.shareChannels, services.deployment);
    scenes.add(routes::help, [presenter] { return std::make_unique<HelpOverlay>(*presenter); });
    scenes.add(routes::share, [&services] {
        return std::make_unique<VictoryOverlay>(VictoryOverlay::Collaborators{services.shareChannels, services.storage,
                                                                              services.config, services.backEvent});
    });
}

} // namespace

// The three groups do not depend on one another, so their order here is free.
void addSocialScenes(ui::SceneManager& scenes, Services& services)
{
    addProfileScenes(scenes, services);
    addFriendsScenes(scenes, services);
    addSharingScenes(scenes, services);
}

} // namespace kormela
