/*
 * Takes the player's mark and comment on a solved puzzle and shows the solving times. create
 * reports the time, onShow fills the view once the window is there, and onHide sends the feedback,
 * so the buttons only move on and send nothing themselves. Without a user id nothing goes to the
 * server, and the player is asked to sign in instead.
 */
#include "screens/win/MarkAndComment.h"

#include "base/Text.h"
#include "kit/navigation/BackEvent.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/settings/User.h"
#include "model/win/Phrases.h"
#include "platform/Clock.h"
#include "platform/NativeUi.h"
#include "services/account/AccountSignIn.h"
#include "services/api/ApiServer.h"

#include <QDateTime>

#include <chrono>

namespace kormela::win {
namespace {

// Splits the seconds into clock parts: 3725 gives 1 hour, 2 minutes and 5 seconds. Hours do not
// wrap into days, so 90000 gives 25 hours.
QString durationText(Seconds time)
{
    const std::chrono::hh_mm_ss parts(time);
    return u"%1:%2:%3"_qs.arg(twoDigits(parts.hours().count()), twoDigits(parts.minutes().count()),
                              twoDigits(parts.seconds().count()));
}

QString startText(UnixTime start)
{
    // A start of 0 is shown as a zero duration, as it would otherwise read as a date in 1970.
    return start == 0 ? durationText(0s) : QDateTime::fromSecsSinceEpoch(start).toString(u"dd.MM.yyyy HH:mm:ss");
}

} // namespace

void MarkAndComment::create(Ref<IMarkAndCommentView> view, const WinStepParams& params)
{
    view_ = std::move(view);
    params_ = params;
    mark_ = 0;
    // A solving that earned nothing is not counted among the player's times either.
    if (with_.user.id && params_.puzzle.isPaid)
        with_.apiServer.setTimeScanword(*with_.user.id, scanwordId(), with_.storage.getSolvingTime(scanwordId()),
                                        with_.storage.getSolvingStartTime(scanwordId()));
}

void MarkAndComment::onShow(ui::Phase phase)
{
    if (phase != ui::Phase::Did)
        return;
    view_->setTopPhrase(randomPhrase(with_.files, static_cast<quint32>(with_.clock.unixTime())));
    view_->setBeganTime(startText(with_.storage.getSolvingStartTime(scanwordId())));
    view_->setTotalTime(durationText(with_.storage.getSolvingTime(scanwordId())));
    view_->setBestTime(durationText(with_.storage.getBestSolvingTime()));
}

void MarkAndComment::onHide(ui::Phase phase)
{
    if (phase != ui::Phase::Will || !with_.user.id)
        return;
    // A mark of 0 means that no star was given. The id is copied into the callback because a later
    // create replaces params_ while the answer may still be on its way; an empty answer leaves the
    // stored mark alone.
    if (mark_ > 0)
        with_.apiServer.sendMark(lifetime_, scanwordId(), mark_,
                                 [this, id = scanwordId()](const std::optional<double>& average) {
                                     if (average)
                                         with_.storage.setMark(id, *average);
                                 });
    with_.apiServer.sendComment(scanwordId(), view_->getCommentBoxText());
}

void MarkAndComment::onTapButtonMark(int star)
{
    if (with_.user.id)
        mark_ = star;
    else
        askToSignIn(u"Авторизуйтесь, чтобы поставить оценку"_qs);
    // Without a user id mark_ keeps its old value, so the stars are redrawn without the one just
    // tapped.
    view_->setMark(mark_);
}

void MarkAndComment::onTapInputField()
{
    view_->scrollToInputField();
}

void MarkAndComment::onTapButtonOk()
{
    // Without an account, OK does not move on while the box holds text; emptying the box lets the
    // player pass.
    if (!with_.user.id && !view_->getCommentBoxText().isEmpty())
        askToSignIn(u"Авторизуйтесь, чтобы сохранить комментарий"_qs);
    else if (params_.listener)
        params_.listener();
    else
        with_.backEvent.toPrevScene();
}

void MarkAndComment::onTapBack()
{
    with_.backEvent.toPrevScene();
}

void MarkAndComment::askToSignIn(const QString& text)
{
    // The position of the second label, "Ок", counted from 0.
    constexpr int AGREED = 1;
    with_.nativeUi.showAlert(lifetime_, {u"Авторизуйтесь?"_qs, text, {u"Позже"_qs, u"Ок"_qs}}, [this](int button) {
        if (button == AGREED)
            with_.accountSignIn.signIn();
    });
}

} // namespace kormela::win
