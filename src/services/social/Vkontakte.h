/// The game's one door to VK. Every operation signs the player in when needed and tells its outcome in a toast.
#pragma once

#include "base/Lifetime.h"
#include "platform/VkClient.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kormela {

class NativeUi;
struct Deployment;

struct VkShare {
    QString text;
    QString linkTitle = u"Kovrel"_qs;
    /// The maker's site when not given.
    std::optional<QString> link;
    QString imageId;
    /// The picture, if any.
    QString filename;
    Folder baseDir = Folder::Resource;
    /// When given, it hears the dialog's end as it is, in place of the toast and the other listener.
    ServiceCallback listener;
};

struct VkFriendsQuery {
    int extended = 1;
    int count = 5000;
    int offset = 0;
    QString type = u"invite"_qs;
};

struct VkInvitation {
    QString user_id;
    QString text = u"Приглашение"_qs;
    QString type = u"invite"_qs;
    QString name = u"names"_qs;
    QString key = u"key"_qs;
    std::optional<int> separate;
};

/// The end of an owner drops its listener only: the operation goes on and its toast shows. After a sign-in that
/// does not succeed there is no call and the listener hears nothing.
class Vkontakte {
public:
    /// The API's answer; nothing after a failure.
    using Answer = std::optional<QJsonObject>;
    using Listener = std::function<void(const Answer&)>;

    static inline const QStringList SCOPES{u"offline"_qs, u"groups"_qs, u"wall"_qs, u"photos"_qs};

    /// The first user of an answer to `getUserName` or `getUserImage`; empty when it holds none.
    static QJsonObject firstUser(const Answer& answer);

    Vkontakte(VkClient& client, NativeUi& nativeUi, const Deployment& deployment);

    void init(const QString& applicationId, const QStringList& scopes = SCOPES);
    /// For a player who is signed in already there is only a toast, and `onSuccess` is not called.
    void login(Owner owner = {}, std::function<void()> onSuccess = {});
    /// Runs the action at once, or after a successful sign-in.
    void whenLoggedIn(Owner owner, std::function<void()> action);
    void logout();
    bool isLoggedIn() const { return getUserId().has_value(); }
    std::optional<QString> getUserId() const { return client_.userId(); }

    void post(const QString& message) { post({}, message, {}); }
    void post(Owner owner, const QString& message, Listener listener);
    void share(const VkShare& content) { share({}, content, {}); }
    void share(Owner owner, const VkShare& content, Listener listener);
    void joinGroup(const QString& groupId) { joinGroup({}, groupId, {}); }
    void joinGroup(Owner owner, const QString& groupId, Listener listener);
    void getFriendsList(Owner owner, const VkFriendsQuery& query, Listener listener);
    void inviteFriend(Owner owner, const VkInvitation& invitation, Listener listener);
    void getUserName(Owner owner, Listener listener);
    void getUserImage(Owner owner, const QString& userId, Listener listener);

private:
    /// How an operation ends. A toast with an empty text is not shown.
    struct Completion {
        Owner owner;
        Listener listener;
        QString successText;
        QString failureText;
    };

    void call(const QString& method, const VkClient::Parameters& parameters, const Completion& completion);
    void completeListener(const ServiceResult& result, const Completion& completion);

    VkClient& client_;
    NativeUi& nativeUi_;
    const Deployment& deployment_;
    Lifetime lifetime_;
};

} // namespace kormela
