/*
 * Runs VK operations behind a sign-in and turns their raw results into an `Answer` and a toast.
 * API methods pack their parameters and a `Completion` into `call`, which waits for
 * `whenLoggedIn`, sends the request and ends in `completeListener`. `share` opens a dialog in
 * place of a request but joins the same ending unless the content brings its own listener.
 * Internal steps run under `lifetime_`, while the caller's owner is checked only when its listener
 * is due.
 */
#include "services/social/Vkontakte.h"

#include "base/Deployment.h"
#include "base/Json.h"
#include "platform/NativeUi.h"

#include <QDebug>

#include <utility>

namespace kormela {
namespace {

// Reduces three kinds of failure to an empty answer: an error from the service, a response that is
// no JSON object, and an object with a non-null "error".
Vkontakte::Answer decodeAnswer(const ServiceResult& result)
{
    if (result.isError()) {
        qWarning().noquote() << result.describeError();
        return std::nullopt;
    }
    const QJsonValue answer = json::decode(result.response);
    if (!answer.isObject())
        return std::nullopt;
    // The API refuses a call with an answer like any other.
    if (const QJsonValue error = answer[u"error"]; !error.isUndefined() && !error.isNull()) {
        qWarning().noquote() << error[u"error_code"].toInt() << error[u"error_msg"].toString();
        return std::nullopt;
    }
    return answer.toObject();
}

} // namespace

QJsonObject Vkontakte::firstUser(const Answer& answer)
{
    // Qt's JSON lookups give an undefined value for a missing key or index, and that converts to
    // an empty object. So {"response": []} is handled without a check of its own.
    return answer ? answer->value(u"response")[0].toObject() : QJsonObject();
}

Vkontakte::Vkontakte(VkClient& client, NativeUi& nativeUi, const Deployment& deployment)
    : client_(client), nativeUi_(nativeUi), deployment_(deployment)
{}

void Vkontakte::init(const QString& applicationId, const QStringList& scopes)
{
    client_.init(applicationId, scopes);
}

void Vkontakte::login(Owner owner, std::function<void()> onSuccess)
{
    if (isLoggedIn()) {
        nativeUi_.showToast(u"Вы уже зашли через Вконтакте."_qs);
        return;
    }
    client_.login(lifetime_,
                  [this, owner = std::move(owner), onSuccess = std::move(onSuccess)](const ServiceResult& result) {
                      // A result that is neither completed nor an error passes both branches and
                      // shows no toast.
                      if (result.isCompleted()) {
                          nativeUi_.showToast(u"ВКонтакте вход успешно выполнен."_qs);
                          // The owner may have ended while the sign-in was open, so it is tested
                          // here and not at the start.
                          if (onSuccess && owner.isAlive())
                              onSuccess();
                      } else if (result.isError()) {
                          nativeUi_.showToast(u"К сожалению, не удалось зайти во Вконтакте."_qs);
                          qWarning().noquote() << result.describeError();
                      }
                  });
}

void Vkontakte::whenLoggedIn(Owner owner, std::function<void()> action)
{
    // Tested here as well as in `login`, because `login` drops its callback for a player who is
    // already signed in.
    if (isLoggedIn())
        action();
    else
        login(std::move(owner), std::move(action));
}

void Vkontakte::logout()
{
    client_.logout();
    nativeUi_.showToast(u"Вы вышли из Вконтакте."_qs);
}

void Vkontakte::post(Owner owner, const QString& message, Listener listener)
{
    call(u"wall.post"_qs, {{u"message"_qs, message}},
         {std::move(owner), std::move(listener), u"Помещено на стену ВКонтакте."_qs,
          u"К сожалению, не удалось опубликовать во ВКонтакте."_qs});
}

void Vkontakte::share(Owner owner, const VkShare& content, Listener listener)
{
    // The last field, the picture, stays unset until a file name is given.
    VkPost post{content.text, content.linkTitle, content.link.value_or(deployment_.SITE_URL), content.imageId, {}};
    if (!content.filename.isEmpty())
        post.picture = File{content.filename, content.baseDir};

    // Has two forms: the content's own listener gets the raw result, otherwise the result is
    // decoded and followed by a toast.
    ServiceCallback onEnded;
    if (content.listener) {
        onEnded = guarded(std::move(owner), content.listener);
    } else {
        const Completion completion{std::move(owner), std::move(listener), u"Отправлено во Вконтакте."_qs,
                                    u"К сожалению, не удалось поделиться во ВКонтакте."_qs};
        // Takes the result by value in order to change the response. "{}" decodes to an empty
        // object, which counts as an answer, whereas an error result is still turned into a
        // failure before the response is read.
        onEnded = [this, completion](ServiceResult result) {
            result.response = "{}"; // The dialog has no answer of its own.
            completeListener(result, completion);
        };
    }
    // Uses this object's lifetime and not the caller's, so the dialog still opens after the caller
    // has ended.
    whenLoggedIn(lifetime_, [this, post, onEnded] { client_.showShareDialog(lifetime_, post, onEnded); });
}

void Vkontakte::joinGroup(Owner owner, const QString& groupId, Listener listener)
{
    call(u"groups.join"_qs, {{u"group_id"_qs, groupId}, {u"not_sure"_qs, u"0"_qs}},
         {std::move(owner), std::move(listener), u"Вы успешно присоединились к группе."_qs,
          u"К сожалению, не удалось присоединиться к группе."_qs});
}

void Vkontakte::getFriendsList(Owner owner, const VkFriendsQuery& query, Listener listener)
{
    // The success text is left empty, so only a failure shows a toast; `inviteFriend` does the
    // same.
    call(u"apps.getFriendsList"_qs,
         {{u"extended"_qs, QString::number(query.extended)},
          {u"count"_qs, QString::number(query.count)},
          {u"offset"_qs, QString::number(query.offset)},
          {u"type"_qs, query.type}},
         {std::move(owner), std::move(listener), {}, u"К сожалению, не удалось получить список друзей."_qs});
}

void Vkontakte::inviteFriend(Owner owner, const VkInvitation& invitation, Listener listener)
{
    VkClient::Parameters parameters{{u"user_id"_qs, invitation.user_id},
                                    {u"text"_qs, invitation.text},
                                    {u"type"_qs, invitation.type},
                                    {u"name"_qs, invitation.name},
                                    {u"key"_qs, invitation.key}};
    // The key is left out altogether when no value is given, and no default is sent in its place.
    if (invitation.separate)
        parameters[u"separate"_qs] = QString::number(*invitation.separate);
    call(u"apps.sendRequest"_qs, parameters,
         {std::move(owner), std::move(listener), {}, u"К сожалению, не удалось пригласить друга."_qs});
}

void Vkontakte::getUserName(Owner owner, Listener listener)
{
    // Names no user, so VK answers for the signed-in player. Both toast texts stay empty, which
    // makes the lookup silent apart from a sign-in it may need.
    call(u"users.get"_qs, {{u"fields"_qs, u"first_name, last_name"_qs}},
         {.owner = std::move(owner), .listener = std::move(listener)});
}

void Vkontakte::getUserImage(Owner owner, const QString& userId, Listener listener)
{
    const QString fields =
        u"has_photo, photo_50, photo_100, photo_200_orig, photo_200, photo_400_orig, photo_max, photo_max_orig"_qs;
    call(u"users.get"_qs, {{u"user_ids"_qs, userId}, {u"fields"_qs, fields}},
         {.owner = std::move(owner), .listener = std::move(listener)});
}

void Vkontakte::call(const QString& method, const VkClient::Parameters& parameters, const Completion& completion)
{
    // Captures copies, because with a sign-in in between this runs after the caller's arguments
    // are gone.
    whenLoggedIn(lifetime_, [this, method, parameters, completion] {
        client_.request(lifetime_, method, parameters,
                        [this, completion](const ServiceResult& result) { completeListener(result, completion); });
    });
}

void Vkontakte::completeListener(const ServiceResult& result, const Completion& completion)
{
    const Answer answer = decodeAnswer(result);
    // The listener is called for failures too, with an empty answer, and before the toast. An
    // ended owner skips just this call.
    if (completion.listener && completion.owner.isAlive())
        completion.listener(answer);
    if (const QString& toast = answer ? completion.successText : completion.failureText; !toast.isEmpty())
        nativeUi_.showToast(toast);
}

} // namespace kormela
