/*
 * Plays the game services for one local player. Most operations go through `StandIn::perform`,
 * which answers in a later event and can be told to fail by name. Scores and achievements are
 * changed inside the work passed to it, so a simulated failure leaves them untouched. The two
 * `show` methods read the same saved state back and put it in an alert at once.
 */
#include "desktop/standins/GameServicesStandIn.h"

#include "base/Json.h"
#include "base/Text.h"
#include "desktop/standins/Portrait.h"

#include <QStringList>

#include <utility>

namespace kormela {
namespace {

const QString SCORES = u"scores"_qs;
const QString ACHIEVEMENTS = u"achievements"_qs;
const QString PICTURE = u"picture"_qs;

// The work of operations that have nothing to do but succeed; the failing case is handled in
// `perform` before this is called.
ServiceResult succeed()
{
    return ServiceResult::completed();
}

} // namespace

GameServicesStandIn::GameServicesStandIn(const StandIn::Host& host)
    : standIn_(host, u"game-services"_qs, u"игровых сервисов"_qs)
{}

void GameServicesStandIn::init(Owner owner, ServiceCallback onEnded)
{
    standIn_.perform(std::move(owner), u"init"_qs, succeed, std::move(onEnded));
}

// Only the branch with the dialog saves a sign-in, and nothing here reads it back. Without "ask"
// the login succeeds with no question, unless "login" is to fail.
void GameServicesStandIn::login(Owner owner, ServiceCallback onEnded)
{
    if (standIn_.state().isSet(u"ask"_qs))
        standIn_.signIn(std::move(owner), playerName(), std::move(onEnded));
    else
        standIn_.perform(std::move(owner), u"login"_qs, succeed, std::move(onEnded));
}

void GameServicesStandIn::loadPlayer(Owner owner, PlayerCallback onLoaded)
{
    // A failing picture does not fail the player: the URL is left empty and the rest still loads.
    // The id is escaped because it becomes part of a URL.
    const QString pictureUrl = standIn_.isFailing(PICTURE) ? QString() : PORTRAITS_URL + urlEscape(playerId());
    // Put together at the call and copied into the callback, so later changes to the state do not
    // affect this answer.
    const GamePlayer player{playerId(), playerName(), pictureUrl};
    standIn_.perform(std::move(owner), u"player"_qs, succeed,
                     [player, onLoaded = std::move(onLoaded)](const ServiceResult& result) {
                         onLoaded(result.isCompleted() ? std::optional(player) : std::nullopt);
                     });
}

void GameServicesStandIn::savePlayerPhoto(Owner owner, const File& target, ServiceCallback onEnded)
{
    // The same operation name that empties the URL in `loadPlayer` makes this fail, so both ways
    // to a picture break together.
    const auto save = [this, target] { return standIn_.savePortrait(playerId(), target); };
    standIn_.perform(std::move(owner), PICTURE, save, std::move(onEnded));
}

void GameServicesStandIn::submitScore(Owner owner, const QString& leaderboardId, qint64 score, ServiceCallback onEnded)
{
    const auto keepBest = [this, leaderboardId, score] {
        QJsonObject scores = standIn_.state().value(SCORES).toObject();
        // Writes only for a first or a strictly higher score. With 120 stored, 90 and 120 change
        // nothing, while 150 replaces it. All of them are reported as completed, so the caller
        // cannot tell whether the record moved.
        if (const auto best = json::toInteger(scores.value(leaderboardId)); !best || *best < score) {
            scores[leaderboardId] = score;
            standIn_.state().save(SCORES, scores);
        }
        return succeed();
    };
    standIn_.perform(std::move(owner), u"score"_qs, keepBest, std::move(onEnded));
}

void GameServicesStandIn::unlockAchievement(Owner owner, const QString& achievementId, ServiceCallback onEnded)
{
    const auto unlock = [this, achievementId] {
        // An achievement already in the list is not added again, and unlocking it twice still
        // succeeds.
        if (QJsonArray unlocked = standIn_.state().value(ACHIEVEMENTS).toArray(); !unlocked.contains(achievementId))
            standIn_.state().save(ACHIEVEMENTS, unlocked << achievementId);
        return succeed();
    };
    standIn_.perform(std::move(owner), u"achievement"_qs, unlock, std::move(onEnded));
}

void GameServicesStandIn::showLeaderboards()
{
    QStringList rows;
    // One row for each leaderboard that has a score. The rank is 1 throughout, as the local player
    // is the only entrant; the leaderboard's id is not shown.
    for (const QJsonValue score : standIn_.state().value(SCORES).toObject())
        rows << u"1. %1 — %2"_qs.arg(playerName(), QString::number(score.toInteger()));
    standIn_.show(u"Доска почёта\n"_qs + (rows.isEmpty() ? u"Результатов пока нет."_qs : rows.join(u'\n')));
}

void GameServicesStandIn::showAchievements()
{
    const QStringList unlocked = standIn_.state().value(ACHIEVEMENTS).toVariant().toStringList();
    standIn_.show(unlocked.isEmpty() ? u"Достижений пока нет."_qs
                                     : u"Открытые достижения:\n"_qs + unlocked.join(u", "_qs));
}

QString GameServicesStandIn::playerId() const
{
    // The fallback is constant, so the id, and with it the portrait's address, stays the same
    // between runs.
    return json::toText(standIn_.state().value(u"playerId"_qs)).value_or(u"local-player"_qs);
}

QString GameServicesStandIn::playerName() const
{
    return standIn_.state().value(u"playerName"_qs).toString(u"Игрок"_qs);
}

} // namespace kormela
