/*
 * Draws the coming-soon tile and fills it from one HEAD request. The file's Last-Modified date
 * plus a week gives the moment counted down to; a failed answer, a missing date or a moment that
 * has passed gives a random phrase instead. Countdown and phrase share graph_, so the phrase
 * clears whatever was there. Once the countdown stands, a timer recomputes the time left every
 * second from the same date, without asking the server again.
 */
#include "screens/catalogue/tiles/ComingSoonItemView.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "engine/Display.h"
#include "platform/Clock.h"
#include "platform/DateLib.h"
#include "platform/Http.h"

#include <QRandomGenerator>

#include <array>

namespace kormela::catalogue {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Seconds TIME_BETWEEN_SERIES = std::chrono::days(7);

// Raises the size by one until the text is at least as wide as asked or reaches size 100. It never
// shrinks a text, so the style's size is the lower limit, and the last step may overshoot the
// width slightly.
ui::Text& addGrownText(ui::Group& parent, QPointF center, const QString& words, const ui::TextStyle& style,
                       double width)
{
    constexpr double LARGEST_SIZE = 100;
    ui::Text& text = parent.addText(center, words, style);
    while (text.width() < width && text.fontSize() < LARGEST_SIZE)
        text.setFontSize(text.fontSize() + 1);
    return text;
}

/// Each digit has a card of its own.
QString spacedDigits(qint64 number)
{
    // 7 becomes "0 7" and 42 becomes "4 2". The number must lie between 0 and 99, which hours,
    // minutes and seconds do.
    return u"%1 %2"_qs.arg(number / 10).arg(number % 10);
}

} // namespace

ComingSoonItemView::ComingSoonItemView(ui::Stage& stage, const QRectF& cell, Http& http, const Deployment& deployment)
    : Tile(stage, cell)
{
    addRoundedRect({0, 0, ui::TOP_LEFT}, face().size(), 8).setFillPicture(resource(u"Images/background_tile.png"_qs));
    addGrownText(*this, {face().center().x(), 12}, u"НОВЫЕ ВЫПУСКИ"_qs,
                 {.font = FONT_BOLD, .size = face().width() / 20, .color = RED}, face().width() - 10);
    // Must exist before the request starts, since its answer draws into this group.
    graph_ = &addGroup();
    runCountdown(http, deployment);
    onRemoved([this] { requestTime_.cancel(); });
}

void ComingSoonItemView::runCountdown(Http& http, const Deployment& deployment)
{
    // HEAD brings the headers without the body, and only the date is needed.
    const HttpRequest request{.url = deployment.SERVER_PATH + VERSION_NAME, .method = HttpMethod::Head};
    requestTime_ = http.request(*this, request, [this](const HttpResponse& response) {
        const auto lastChange = DateLib::parseHttpDate(response.header(u"Last-Modified"_qs).value_or(QString()));
        if (response.isOk() && lastChange)
            setTimeleft(*lastChange);
        else
            createTextCommingSoon();
    });
}

Seconds ComingSoonItemView::timeLeft(UnixTime lastChange) const
{
    // A change three days ago leaves four days; one eight days ago gives minus one day, which
    // callers treat as over. The present comes from the stage clock, not from the server.
    return Seconds(lastChange - stage().clock().unixTime()) + TIME_BETWEEN_SERIES;
}

void ComingSoonItemView::setTimeleft(UnixTime lastChange)
{
    // With a second or less left, the countdown would already end at its first tick.
    if (timeLeft(lastChange) <= 1s)
        return createTextCommingSoon();
    createTimer();
    runTimer(lastChange);
}

// Lays out the cards around the centre of the background picture, with y growing downwards. At a
// width of 133 the picture is 100 high, so the hours, minutes and seconds sit about 21 below the
// centre, their units about 41 below, and the days about 29 above.
void ComingSoonItemView::createTimer()
{
    const double width = face().width();
    const QRectF cards =
        graph_
            ->addImage({width / 2, 0.6 * face().height()}, u"Images/countdown_back.png"_qs, QSizeF(width, width / 1.33))
            .bounds();
    graph_->addText(
        {0, 0.4 * face().height(), ui::LEFT}, u"ЧЕРЕЗ"_qs,
        {.font = FONT_REGULAR, .size = 10, .color = {0, 0.502, 1}, .width = width / 2.3, .align = ui::Align::Center});

    // Starts at size 1, so the wanted width alone decides the final size, up to the limit. The
    // size is fitted to the zeros and unit words given here and stays the same when the timer
    // changes the text.
    const auto addNumber = [&](QPointF offset, const QString& digits, double wanted) {
        return &addGrownText(*graph_, cards.center() + offset, digits, {.font = FONT_BOLD, .size = 1}, wanted);
    };
    const auto addUnit = [&](QPointF offset, const QString& word, double wanted) {
        return &addGrownText(*graph_, cards.center() + offset, word, {.font = FONT_REGULAR, .size = 1, .color = RED},
                             wanted);
    };
    const auto addColumn = [&](double numberX, double unitX, const PluralForms& forms) {
        return Counter{addNumber({numberX, cards.height() / 4.8}, spacedDigits(0), width / 4.2),
                       addUnit({unitX, cards.height() / 3 + 8}, forms.many, width / 5), forms};
    };
    const PluralForms days{u"день"_qs, u"дня"_qs, u"дней"_qs};
    days_ = {addNumber({0, -cards.height() / 3.4}, u"0"_qs, width / 8.5), addUnit({0, -8 / 1.5}, days.many, width / 6),
             days};
    hours_ = addColumn(-width / 2.9, -width / 3, {u"час"_qs, u"часа"_qs, u"часов"_qs});
    minutes_ = addColumn(0, 0, {u"минута"_qs, u"минуты"_qs, u"минут"_qs});
    seconds_ = addColumn(width / 2.85, width / 3, {u"секунда"_qs, u"секунды"_qs, u"секунд"_qs});
}

void ComingSoonItemView::runTimer(UnixTime lastChange)
{
    newSeriesTimer_ = stage().clock().every(*this, 1s, [this, lastChange] { setCounterTime(lastChange); });
}

void ComingSoonItemView::setCounterTime(UnixTime lastChange)
{
    const Seconds left = timeLeft(lastChange);
    if (left < 1s) {
        // The phrase clears the texts that the counters point to, so the method must return before
        // showing them. Without the cancel, each further tick would draw a new random phrase.
        createTextCommingSoon();
        return newSeriesTimer_.cancel();
    }
    // Whole days are taken off first, so the hours stay below 24. For 200000 seconds that gives 2
    // days and a rest of 27200, shown as "0 7", "3 3" and "2 0".
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    days_.show(days.count(), QString::number(days.count()));
    hours_.show(rest.hours().count(), spacedDigits(rest.hours().count()));
    minutes_.show(rest.minutes().count(), spacedDigits(rest.minutes().count()));
    seconds_.show(rest.seconds().count(), spacedDigits(rest.seconds().count()));
}

void ComingSoonItemView::Counter::show(qint64 count, const QString& digits) const
{
    number->setText(digits);
    // The word form follows the count itself, as the digits may hold a space.
    unit->setText(getNumEnding(count, forms));
}

void ComingSoonItemView::createTextCommingSoon()
{
    const std::array phrases{u"УЖЕ НА ПОДХОДЕ!"_qs, u"СОВСЕМ СКОРО!"_qs, u"УЖЕ СОВСЕМ РЯДОМ!"_qs, u"ПОЧТИ ГОТОВО!"_qs};
    graph_->clear();
    // bounded leaves out its upper limit, so the index runs from 0 to 3.
    graph_->addText({0, face().center().y(), ui::LEFT},
                    phrases.at(QRandomGenerator::global()->bounded(static_cast<int>(phrases.size()))),
                    {.font = FONT_BOLD,
                     .size = face().width() / 6,
                     .color = RED,
                     .width = face().width() - 2,
                     .align = ui::Align::Center});
}

} // namespace kormela::catalogue
