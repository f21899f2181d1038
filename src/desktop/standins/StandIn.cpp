/*
 * Carries the shared behaviour of the simulated services. Answers come either from `perform`, in a
 * later event, or from a button in the dialog of `ask`, on which `signIn` and `askToPost` build.
 * Timers and dialogs are bound to `lifetime_`, while the caller's owner is checked just before its
 * callback. So saving and recording still happen when the caller is gone, and only the report is
 * dropped.
 */
#include "desktop/standins/StandIn.h"

#include "base/Json.h"
#include "desktop/standins/Portrait.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/NativeUi.h"

#include <array>
#include <utility>

namespace kormela {
namespace {

const QString SIGNED_IN = u"signedIn"_qs;

void report(const Owner& owner, const ServiceCallback& onEnded, const ServiceResult& result)
{
    if (onEnded && owner.isAlive())
        onEnded(result);
}

} // namespace

ServiceResult StandIn::failure()
{
    return ServiceResult::failed(1, u"Имитация сбоя"_qs);
}

// `state_` takes its file name from `service_`, not from the moved-from parameter, so `service_`
// must stay declared before it. For "push" the file is "push.json".
StandIn::StandIn(const Host& host, QString service, const QString& title)
    : host_(host), service_(std::move(service)), title_(u"Имитация "_qs + title),
      state_(host.files, service_ + u".json"_qs)
{}

bool StandIn::isFailing(const QString& operation) const
{
    // Without a "fail" key, or with one that is no array, the list is empty and nothing fails.
    return state_.value(u"fail"_qs).toArray().contains(operation);
}

bool StandIn::isSignedIn() const
{
    return state_.isSet(SIGNED_IN);
}

void StandIn::signIn(Owner owner, const QString& userName, ServiceCallback onEnded)
{
    // Passes `lifetime_` instead of `owner`, so that a confirmed sign-in is saved even if the
    // caller has gone meanwhile.
    ask(lifetime_, u"Войти как %1?"_qs.arg(userName), u"Войти"_qs,
        [this, owner = std::move(owner), onEnded = std::move(onEnded)](const ServiceResult& result) {
            if (result.isCompleted())
                state_.save(SIGNED_IN, true);
            report(owner, onEnded, result);
        });
}

void StandIn::signOut()
{
    state_.save(SIGNED_IN, false);
}

void StandIn::later(Owner owner, std::function<void()> action)
{
    // Two conditions apply: the timer depends on this object, and the action on the caller's
    // owner.
    host_.clock.after(lifetime_, 0ms, guarded(std::move(owner), std::move(action)));
}

void StandIn::perform(Owner owner, const QString& operation, std::function<ServiceResult()> work,
                      ServiceCallback onEnded)
{
    // With `owner` here, `guarded` would skip the work as well as the report. Whether the
    // operation fails is decided when the event runs, and a failing one does no work.
    later(lifetime_, [this, operation, owner = std::move(owner), work = std::move(work), onEnded = std::move(onEnded)] {
        report(owner, onEnded, isFailing(operation) ? failure() : work());
    });
}

void StandIn::ask(Owner owner, const QString& text, const QString& confirmLabel, ServiceCallback onEnded)
{
    host_.nativeUi.showAlert(
        lifetime_, {title_, text, {confirmLabel, u"Сбой"_qs, u"Отмена"_qs}},
        [owner = std::move(owner), onEnded = std::move(onEnded)](int button) {
            // In the order of the buttons above: 0 confirms, 1 fails, 2 cancels. A button added
            // there needs an outcome here, or `at` throws.
            const std::array outcomes{ServiceResult::completed(), failure(), ServiceResult::cancelled()};
            report(owner, onEnded, outcomes.at(button));
        });
}

void StandIn::askToPost(Owner owner, const QString& text, const QJsonObject& post, ServiceCallback onEnded)
{
    ask(lifetime_, text, u"Отправить"_qs,
        [this, post, owner = std::move(owner), onEnded = std::move(onEnded)](const ServiceResult& result) {
            // A post that the player fails or cancels leaves no trace in the log.
            if (result.isCompleted())
                record(post);
            report(owner, onEnded, result);
        });
}

void StandIn::show(const QString& text)
{
    host_.nativeUi.showAlert({title_, text, {u"Закрыть"_qs}});
}

void StandIn::toast(const QString& text)
{
    host_.nativeUi.showToast(title_ + u": "_qs + text);
}

void StandIn::record(QJsonObject post)
{
    // `post` is a copy, so the caller's object does not get this key.
    post[u"service"] = service_;
    host_.files.appendToFile(POSTED, json::encode(post) + '\n');
}

QJsonValue StandIn::picturePath(const File& picture) const
{
    const auto path = host_.files.pathForFile(picture);
    // A path alone is not enough, since it can be formed for a file that does not exist.
    return path && host_.files.fileIsExists(picture) ? QJsonValue(*path) : QJsonValue(QJsonValue::Undefined);
}

ServiceResult StandIn::savePortrait(const QString& person, const File& target)
{
    return host_.files.saveToFile(target, drawPortrait(person, target.name)) ? ServiceResult::completed() : failure();
}

} // namespace kormela
