/*
 * Leads the player through two alerts, whether the app pleases and whether to leave a review, and
 * then to a page. `ask` shows an alert and hands the pressed button to the handler it was given,
 * which asks the next question or calls `conclude`. What must outlast the run lies in the
 * preferences: the done flag, the start of the wait and the event count.
 */
#include "services/feedback/FeedbackDialog.h"

#include "base/Deployment.h"
#include "base/Error.h"
#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace kormela {
namespace {

const QString IS_DONE = u"isDontShowFeedbackDialog"_qs;
const QString WAIT_START = u"lastTimeShowFeedbackDialog"_qs;
const QString EVENT_COUNT = u"countEventsForFeedback"_qs;

constexpr Seconds WAIT = std::chrono::days(3);
constexpr int NEEDED_EVENTS = 0;

const QString TITLE = u"Оценка приложения"_qs;
const Alert DO_YOU_LIKE_IT{TITLE, u"Понравилось ли Вам приложение?"_qs, {u"Нет"_qs, u"Да"_qs}};
const Alert WILL_YOU_REVIEW{TITLE, u"Хотели бы Вы оставить отзыв?"_qs, {u"Позже"_qs, u"Да"_qs}};
// The place of the consenting button in both alerts, counted from 0, so their button lists must
// keep the same order.
constexpr int YES = 1;

} // namespace

FeedbackDialog::FeedbackDialog(Clock& clock, Device& device, NativeUi& nativeUi, Preferences& preferences,
                               const Deployment& deployment)
    : clock_(clock), device_(device), nativeUi_(nativeUi), preferences_(preferences), deployment_(deployment)
{}

void FeedbackDialog::init(const StorePages& storePages)
{
    if (!storePages_)
        storePages_ = storePages;
}

void FeedbackDialog::showIfPossibly()
{
    if (countEvents() < NEEDED_EVENTS || preferences_.isSet(IS_DONE))
        return;
    const auto waitStart = json::toInteger(preferences_.value(WAIT_START));
    // The wait is 259200 seconds and must be exceeded: begun at 1000000, it still holds at 1259200
    // and is over one second later.
    if (!waitStart)
        restartWait();
    else if (*waitStart < clock_.unixTime() - WAIT.count())
        ask(DO_YOU_LIKE_IT, &FeedbackDialog::ListenerYesNo);
}

void FeedbackDialog::showIfComplete(int count, int neededCount)
{
    // A null or undefined value is not equal to a JSON `false`, so the flag has to be stored as
    // `false` for this to pass.
    if (preferences_.value(IS_DONE) == QJsonValue(false) && neededCount <= count)
        ask(DO_YOU_LIKE_IT, &FeedbackDialog::ListenerYesNo);
}

void FeedbackDialog::incCountEventsForFeedback()
{
    preferences_.save(EVENT_COUNT, countEvents() + 1);
}

void FeedbackDialog::ask(const Alert& question, Answer onAnswer)
{
    // The alert comes after the caller's handler, and after the alert before it has gone.
    clock_.after(lifetime_, 1ms, [this, question, onAnswer] {
        nativeUi_.showAlert(lifetime_, question, [this, onAnswer](int button) { (this->*onAnswer)(button); });
    });
}

void FeedbackDialog::ListenerYesNo(int button)
{
    // Either answer leads to the second question. Only the page behind it differs: the store after
    // a yes, the community otherwise.
    ask(WILL_YOU_REVIEW, button == YES ? &FeedbackDialog::listenerGP : &FeedbackDialog::listenerVk);
}

void FeedbackDialog::listenerVk(int button)
{
    conclude(button, &FeedbackDialog::openVkFeedback);
}

void FeedbackDialog::listenerGP(int button)
{
    conclude(button, &FeedbackDialog::openMarketFeedback);
}

void FeedbackDialog::conclude(int button, void (FeedbackDialog::*openPage)())
{
    if (button != YES)
        return restartWait();
    (this->*openPage)();
    // Saved after the page call, so that when it throws the flag stays unset and the player can be
    // asked again.
    preferences_.save(IS_DONE, true);
}

void FeedbackDialog::openVkFeedback()
{
    device_.openUrl(deployment_.VK_COMMUNITY_URL);
}

void FeedbackDialog::openMarketFeedback()
{
    // The questions can be asked without the store pages, so a forgotten `init` shows only here,
    // after two consenting answers.
    if (!storePages_)
        throw Error(u"ERROR: FeedbackDialog is not init"_qs);
    const auto page = storePages_->find(device_.info().platformId());
    if (page != storePages_->end() && device_.canOpenUrl(page->second))
        device_.openUrl(page->second);
}

void FeedbackDialog::restartWait()
{
    preferences_.save(WAIT_START, clock_.unixTime());
}

qint64 FeedbackDialog::countEvents() const
{
    // A count that is missing or not an integer is taken as 0, so the first event saves 1.
    return json::toInteger(preferences_.value(EVENT_COUNT)).value_or(0);
}

} // namespace kormela
