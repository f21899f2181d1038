/// Game services and social networks whose calls wait until the test answers them.
#pragma once

#include "platform/FacebookClient.h"
#include "platform/GameServicesClient.h"
#include "platform/PushClient.h"
#include "platform/ShareSheet.h"
#include "platform/TwitterClient.h"
#include "platform/VkClient.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace kormela {

// Passed to `answer` or `endSignIn`, it takes the code under test through its failure path.
inline const ServiceResult SERVICE_FAILURE = ServiceResult::failed(7, u"broken"_qs);

/// The calls of one kind that have no answer yet.
template <class Answer = ServiceResult>
class WaitingCalls {
public:
    void add(Owner owner, std::function<void(const Answer&)> callback)
    {
        // A call without a callback is queued too, under an empty Owner, so each call takes
        // exactly one answer. An entry also keeps its place when its owner goes away, unlike a
        // request in FakeHttp.
        callbacks_.push_back(guarded(callback ? std::move(owner) : Owner(), callback));
    }
    /// Answers the oldest, and fails the test without one.
    void answer(const Answer& result = {})
    {
        // The assertion leaves only this function, so the test itself runs on after the failure;
        // it also keeps `front` from being used on an empty queue.
        ASSERT_FALSE(callbacks_.empty()) << "no such call is waiting";
        const auto callback = std::move(callbacks_.front());
        // Removed before it runs: a callback that makes another call of this kind, such as a
        // retry, then finds only unanswered calls in the queue.
        callbacks_.pop_front();
        callback(result);
    }
    bool empty() const { return callbacks_.empty(); }

private:
    std::deque<std::function<void(const Answer&)>> callbacks_;
};

// Calls whose outcome the game acts on wait in a queue each, while the rest only leave a line in
// `calls`. The callbacks given to `submitScore` and `unlockAchievement` are dropped and never run.
struct FakeGameServicesClient final : GameServicesClient {
    void init(Owner owner, ServiceCallback onEnded) override { inits.add(owner, onEnded); }
    void login(Owner owner, ServiceCallback onEnded) override { logins.add(owner, onEnded); }
    void logout() override { calls << u"logout"_qs; }
    void loadPlayer(Owner owner, PlayerCallback onLoaded) override { players.add(owner, onLoaded); }
    void savePlayerPhoto(Owner owner, const File&, ServiceCallback onEnded) override { photos.add(owner, onEnded); }
    void submitScore(Owner, const QString& leaderboardId, qint64 score, ServiceCallback) override
    {
        calls << u"score %1 %2"_qs.arg(leaderboardId).arg(score);
    }
    void unlockAchievement(Owner, const QString& id, ServiceCallback) override { calls << u"unlock "_qs + id; }
    void showLeaderboards() override { calls << u"leaderboards"_qs; }
    void showAchievements() override { calls << u"achievements"_qs; }

    /// Lets the sign-in that is under way succeed, step by step.
    void completeSignIn(const std::optional<GamePlayer>& player = GamePlayer{u"g1"_qs, u"Аня"_qs, {}})
    {
        // Initialisation is optional here because it may have been answered before; the login and
        // the player are not.
        if (!inits.empty())
            inits.answer();
        logins.answer();
        players.answer(player);
    }

    WaitingCalls<> inits;
    WaitingCalls<> logins;
    WaitingCalls<std::optional<GamePlayer>> players;
    WaitingCalls<> photos;
    /// The calls that need no answer.
    QStringList calls;
};

// `login` alone leaves `id` as it is. A test signs in with `completeSignIn`, or answers `logins`
// itself with a failure to leave the user signed out.
struct FakeVkClient final : VkClient {
    void init(const QString&, const QStringList&) override {}
    void login(Owner owner, ServiceCallback onEnded) override { logins.add(owner, onEnded); }
    void logout() override { id.reset(); }
    std::optional<QString> userId() const override { return id; }
    void request(Owner owner, const QString& method, const Parameters& parameters, ServiceCallback onEnded) override
    {
        // Nothing is escaped, so a "|" or "=" inside a value appears as it stands. The method "m"
        // with a=1 and b=2 becomes "m|a=1|b=2".
        QStringList parts{method};
        for (const auto& [name, value] : parameters.asKeyValueRange())
            parts << name + u'=' + value;
        sent << parts.join(u'|');
        requests.add(owner, onEnded);
    }
    void showShareDialog(Owner owner, const VkPost& post, ServiceCallback onEnded) override
    {
        shared.push_back(post);
        dialogs.add(owner, onEnded);
    }

    void completeSignIn(const QString& userId = u"42"_qs)
    {
        // Set before the answer, since the callback may ask for `userId` straight away.
        id = userId;
        logins.answer();
    }
    // Wraps the response as a success; for a failure, answer `requests` directly.
    void answer(const QByteArray& response) { requests.answer(ServiceResult::completed(response)); }

    std::optional<QString> id;
    WaitingCalls<> logins;
    WaitingCalls<> requests;
    WaitingCalls<> dialogs;
    /// Each request as "method|name=value|...", in the order of the names.
    QStringList sent;
    std::vector<VkPost> shared;
};

// Logins and Graph requests have no callbacks of their own: both report to the one listener, which
// tells them apart by the event's type. Setting a listener replaces the one before.
// `isInitialised` is independent of `init`, so a test that starts from an inactive client sets it
// and runs `onInitialised` itself.
struct FakeFacebookClient final : FacebookClient {
    void init(Owner owner, std::function<void()> callback) override { onInitialised = guarded(owner, callback); }
    bool isActive() const override { return isInitialised; }
    void publishInstall() override { calls << u"install"_qs; }
    void setConnectListener(Owner owner, Listener next) override { listener = guarded(owner, next); }
    void login() override { calls << u"login"_qs; }
    void logout() override { token.clear(); }
    QString accessToken() const override { return token; }
    void request(const QString& path) override { calls << path; }
    QString graphUrl() const override { return u"https://graph.test/"_qs; }
    void showLinkDialog(const FacebookLink& link) override { links.push_back(link); }

    void endSignIn(const ServiceResult& result = {})
    {
        // The token has to be there before the listener hears of the login, as it may read
        // `accessToken` at once. A failed login leaves the token untouched.
        if (result.isCompleted())
            token = u"token"_qs;
        // Calls a copy, because the listener may set another one while it runs, which would
        // destroy the function being executed.
        Listener{listener}({FacebookEvent::Type::Login, result});
    }
    void answer(const ServiceResult& result) const { Listener{listener}({FacebookEvent::Type::Request, result}); }

    bool isInitialised = true;
    QString token;
    std::function<void()> onInitialised;
    Listener listener;
    /// "install", "login" and the paths of Graph requests.
    QStringList calls;
    std::vector<FacebookLink> links;
};

// Answering `logins` does not change `name`, so a test that needs a signed-in user sets it first.
struct FakeTwitterClient final : TwitterClient {
    void init(const QString&, const QString&, const QString&) override {}
    void login(Owner owner, ServiceCallback onEnded) override { logins.add(owner, onEnded); }
    std::optional<QString> screenName() const override { return name; }
    void tweet(Owner owner, const QString& status, const std::optional<File>& picture, ServiceCallback onEnded) override
    {
        sent.emplace_back(status, picture);
        tweets.add(owner, onEnded);
    }
    void getUser(Owner owner, const QString&, UserCallback onFound) override { users.add(owner, onFound); }
    void getProfileImage(Owner owner, const QString&, const QString&, ServiceCallback onEnded) override
    {
        images.add(owner, onEnded);
    }

    std::optional<QString> name;
    WaitingCalls<> logins;
    WaitingCalls<> tweets;
    WaitingCalls<std::optional<TwitterUser>> users;
    WaitingCalls<> images;
    std::vector<std::pair<QString, std::optional<File>>> sent;
};

// Nothing waits here: `showPopup` records the item and drops the callback. It does not consult
// `available`, which only decides what `canShowPopup` says.
struct FakeShareSheet final : ShareSheet {
    bool canShowPopup(SharePopup popup) const override { return std::ranges::count(available, popup) > 0; }
    void showPopup(Owner, SharePopup popup, const SharedItem& item, ServiceCallback) override
    {
        shown.emplace_back(popup, item);
    }

    std::vector<SharePopup> available{SharePopup::System};
    std::vector<std::pair<SharePopup, SharedItem>> shown;
};

struct FakePushClient final : PushClient {
    void init(Owner owner, const QString&, const QString&, Handler handler) override
    {
        deliver = guarded(owner, handler);
    }
    void sendTag(const QString& key, const QString& value) override { tags << key + u'=' + value; }
    void setSubscription(bool isOn) override { isSubscribed = isOn; }

    // Set by `init`, so a test can deliver a message only after the game has initialised the
    // client.
    Handler deliver;
    QStringList tags;
    // Empty until the game first sets it, which tells "never asked" from "switched off".
    std::optional<bool> isSubscribed;
};

} // namespace kormela
