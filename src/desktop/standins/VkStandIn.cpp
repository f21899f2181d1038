/*
 * Answers the VK calls from made-up data. A request runs through StandIn::perform under its method
 * name, and answer then chooses: two reading methods get made-up users, the writing methods are
 * recorded, and others get an error object. Invitations tie the calls together, since a recorded
 * app request removes that friend from the next list. Requests made while signed out fail, so
 * login comes first.
 */
#include "desktop/standins/VkStandIn.h"

#include "base/Json.h"
#include "base/Text.h"
#include "desktop/standins/Portrait.h"

#include <utility>

namespace kormela {
namespace {

const QString INVITED = u"invited"_qs;
const QString SEND_REQUEST = u"apps.sendRequest"_qs;
const QStringList WRITING_METHODS{u"wall.post"_qs, u"groups.join"_qs, SEND_REQUEST};
constexpr int UNKNOWN_METHOD = 3;

const QString OWN_FIRST_NAME = u"Иван"_qs;
const QString OWN_LAST_NAME = u"Петров"_qs;

constexpr int DEFAULT_FRIENDS = 6;
constexpr int FIRST_FRIEND_ID = 2001;
/// Friends beyond these repeat the names.
constexpr std::pair<QStringView, QStringView> FRIEND_NAMES[] = {
    {u"Анна", u"Соколова"},   {u"Борис", u"Лебедев"}, {u"Вера", u"Морозова"},
    {u"Григорий", u"Волков"}, {u"Дарья", u"Орлова"},  {u"Егор", u"Зайцев"},
};

} // namespace

VkStandIn::VkStandIn(const StandIn::Host& host) : standIn_(host, u"vk"_qs, u"ВКонтакте"_qs) {}

void VkStandIn::login(Owner owner, ServiceCallback onEnded)
{
    standIn_.signIn(std::move(owner), OWN_FIRST_NAME + u' ' + OWN_LAST_NAME, std::move(onEnded));
}

std::optional<QString> VkStandIn::userId() const
{
    if (!standIn_.isSignedIn())
        return std::nullopt;
    // The default 1001 lies below FIRST_FRIEND_ID, so it cannot match a generated friend.
    return json::toText(standIn_.state().value(u"userId"_qs)).value_or(u"1001"_qs);
}

void VkStandIn::request(Owner owner, const QString& method, const Parameters& parameters, ServiceCallback onEnded)
{
    // The sign-in is checked when the work runs, not when the request is made. An unknown method
    // still counts as completed, with the error inside the JSON.
    const auto work = [this, method, parameters] {
        return standIn_.isSignedIn() ? ServiceResult::completed(json::encode(answer(method, parameters)))
                                     : StandIn::failure();
    };
    standIn_.perform(std::move(owner), method, work, std::move(onEnded));
}

void VkStandIn::showShareDialog(Owner owner, const VkPost& post, ServiceCallback onEnded)
{
    QJsonObject record{{u"method"_qs, u"share"_qs},
                       {u"text"_qs, post.text},
                       {u"linkTitle"_qs, post.linkTitle},
                       {u"link"_qs, post.link}};
    if (post.picture)
        record.insert(u"picture", standIn_.picturePath(*post.picture));
    standIn_.askToPost(std::move(owner), post.text, record,
                       [onEnded = std::move(onEnded)](const ServiceResult& result) {
                           // Any result but a completed one reaches the caller as a plain failure.
                           onEnded(result.isCompleted() ? result : StandIn::failure());
                       });
}

QJsonObject VkStandIn::answer(const QString& method, const Parameters& parameters)
{
    const auto response = [](const QJsonValue& value) { return QJsonObject{{u"response"_qs, value}}; };
    if (method == u"users.get")
        return response(QJsonArray{describeUser(parameters.value(u"user_ids"_qs, userId().value_or(QString())))});
    if (method == u"apps.getFriendsList")
        return response(friendsToInvite(parameters[u"offset"_qs].toInt(), parameters[u"count"_qs].toInt()));
    if (!WRITING_METHODS.contains(method))
        return {{u"error"_qs, QJsonObject{{u"error_code"_qs, UNKNOWN_METHOD}, {u"error_msg"_qs, method}}}};

    QJsonObject record{{u"method"_qs, method}};
    for (const auto& [name, value] : parameters.asKeyValueRange())
        record[name] = value;
    standIn_.record(record);
    // Kept as text, because friendsToInvite looks up ids as strings and a JSON number would not
    // match.
    if (method == SEND_REQUEST)
        standIn_.state().save(INVITED, standIn_.state().value(INVITED).toArray() << parameters[u"user_id"_qs]);
    return response(1);
}

QJsonObject VkStandIn::describeUser(const QString& id) const
{
    // The subtraction is unsigned, so an id below 2001 wraps round and the remainder still gives a
    // valid row. Friend 2007 gives 6 % 6 = 0 and shares the name of 2001.
    const auto& [firstName, lastName] = FRIEND_NAMES[(id.toULongLong() - FIRST_FRIEND_ID) % std::size(FRIEND_NAMES)];
    const bool isOwn = id == userId();
    return {{u"id"_qs, id.toLongLong()},
            {u"first_name"_qs, isOwn ? OWN_FIRST_NAME : firstName.toString()},
            {u"last_name"_qs, isOwn ? OWN_LAST_NAME : lastName.toString()},
            {u"photo_100"_qs, QString(PORTRAITS_URL + u"vk/"_qs + urlEscape(id))}};
}

QJsonObject VkStandIn::friendsToInvite(qsizetype offset, qsizetype count) const
{
    // Invited friends are dropped before paging, so the offset counts the ones left and the
    // returned count is their total. With 2002 invited out of six, offset 2 and count 2 give 2004
    // and 2005, and a total of 5.
    const QJsonArray invited = standIn_.state().value(INVITED).toArray();
    // A missing or non-numeric value falls back to the default.
    const qint64 friends = standIn_.state().value(u"friends"_qs).toInt(DEFAULT_FRIENDS);
    QStringList ids;
    for (qint64 number = 0; number < friends; ++number)
        if (const QString id = QString::number(FIRST_FRIEND_ID + number); !invited.contains(id))
            ids << id;

    QJsonArray items;
    for (const QString& id : ids.mid(offset, count))
        items << describeUser(id);
    return {{u"count"_qs, ids.size()}, {u"items"_qs, items}};
}

} // namespace kormela
