/*
 * Turns a line of text into an action on the driver and answers with JSON. The first word picks a
 * function from the ACTIONS table, and the rest of the line goes to it as one string, which it
 * parses itself. Bad arguments raise Error, which execute turns into an answer with "ok" false.
 * After an action the stage is rendered. The look command stands apart: it reports the scene and
 * what is shown, and empties the list of toasts.
 */
#include "drive/Commands.h"

#include "base/Json.h"
#include "drive/Driver.h"
#include "drive/GridGestures.h"
#include "engine/Stage.h"

#include <QJsonArray>

#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace kormela {
namespace {

/// Exactly `Count` numbers of a sane size.
template <std::size_t Count>
std::array<double, Count> numbers(const QString& arguments)
{
    // Keeps the later rounding to whole milliseconds within 64 bits.
    constexpr double LARGEST = 1e12;
    const QStringList words = arguments.split(u' ', Qt::SkipEmptyParts);
    std::array<double, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) {
        const auto value = json::toNumber(words.value(static_cast<qsizetype>(i)));
        // A missing word reads as an empty string, and the count catches words too many, so "1 2
        // 3" is refused where two numbers are wanted.
        if (words.size() != Count || !value || std::abs(*value) > LARGEST)
            throw Error(u"expected %1 number(s), got \"%2\""_qs.arg(Count).arg(arguments));
        values[i] = *value;
    }
    return values;
}

Milliseconds duration(double milliseconds)
{
    if (milliseconds < 0)
        throw Error(u"time does not run backwards"_qs);
    return Milliseconds(std::llround(milliseconds));
}

int gridIndex(double number)
{
    // Checked before the cast, because a double that does not fit an int has no defined result
    // there. Both 0 and 2.5 are refused.
    if (number < 1 || number > std::numeric_limits<int>::max() || number != std::floor(number))
        throw Error(u"columns and rows are whole numbers from 1"_qs);
    return static_cast<int>(number);
}

/// As a JSON string when it is one, so that "\n" can be written.
QString unquoted(const QString& text)
{
    // The brackets make the text the one element of a JSON array. If that yields no string, the
    // first and last characters are cut off in place of the quotes.
    const QJsonValue decoded = json::decode('[' + text.toUtf8() + ']')[0];
    return decoded.isString() ? decoded.toString() : text.mid(1, text.size() - 2);
}

void tap(Driver& driver, const QString& arguments)
{
    // The quoted, image and cell forms are tried first. What is left has to be two coordinates, so
    // a misspelt form ends in the error from numbers.
    if (arguments.startsWith(u'"'))
        return driver.tapText(unquoted(arguments));
    if (arguments.startsWith(u"image "))
        return driver.tapImage(arguments.section(u' ', 1).trimmed());
    if (arguments.startsWith(u"cell ")) {
        const auto [column, row] = numbers<2>(arguments.section(u' ', 1));
        return tapCell(driver, gridIndex(column), gridIndex(row));
    }
    const auto [x, y] = numbers<2>(arguments);
    driver.tap({x, y});
}

void hold(Driver& driver, const QString& arguments)
{
    const auto [x, y, time] = numbers<3>(arguments);
    driver.hold({x, y}, duration(time));
}

void drag(Driver& driver, const QString& arguments)
{
    const auto [x1, y1, x2, y2] = numbers<4>(arguments);
    driver.drag({x1, y1}, {x2, y2});
}

void pinch(Driver& driver, const QString& arguments)
{
    const auto [x, y, factor] = numbers<3>(arguments);
    // At 0 both fingers would end on the centre, and below 0 they would change sides.
    if (factor <= 0)
        throw Error(u"the factor must be above 0"_qs);
    driver.pinch({x, y}, factor);
}

void push(Driver& driver, const QString& arguments)
{
    const QJsonValue data = json::decode(arguments.toUtf8());
    if (!data.isObject())
        throw Error(u"expected a JSON object"_qs);
    driver.push(data.toObject());
}

// The functions get their arguments trimmed and possibly empty. Those that need none, such as
// "back" and "quit", ignore what they are given.
const std::map<QString, void (*)(Driver&, const QString&)> ACTIONS{
    {u"wait"_qs, [](Driver& driver, const QString& time) { driver.wait(duration(numbers<1>(time)[0])); }},
    {u"tap"_qs, tap},
    {u"hold"_qs, hold},
    {u"drag"_qs, drag},
    {u"pinch"_qs, pinch},
    {u"type"_qs, [](Driver& driver, const QString& text) { driver.type(text); }},
    {u"back"_qs, [](Driver& driver, const QString&) { driver.back(); }},
    {u"suspend"_qs, [](Driver& driver, const QString&) { driver.send(SystemEvent::ApplicationSuspend); }},
    {u"resume"_qs, [](Driver& driver, const QString&) { driver.send(SystemEvent::ApplicationResume); }},
    {u"push"_qs, push},
    {u"shot"_qs, [](Driver& driver, const QString& path) { driver.shot(path); }},
    {u"quit"_qs, [](Driver& driver, const QString&) { driver.send(SystemEvent::ApplicationExit); }},
};

QJsonArray describe(const std::vector<Sighting>& sightings, const QString& nameKey)
{
    // Keeps one decimal place: 12.37 becomes 12.4.
    const auto rounded = [](double value) { return std::round(value * 10) / 10; };
    QJsonArray list;
    for (const auto& [name, center] : sightings)
        list << QJsonObject{{nameKey, name}, {u"x"_qs, rounded(center.x())}, {u"y"_qs, rounded(center.y())}};
    return list;
}

QJsonValue describe(const std::optional<Alert>& alert)
{
    // An empty QJsonValue is null, so the key stays in the answer.
    if (!alert)
        return {};
    return QJsonObject{{u"title"_qs, alert->title},
                       {u"text"_qs, alert->text},
                       {u"buttons"_qs, QJsonArray::fromStringList(alert->buttons)}};
}

QJsonObject look(Driver& driver)
{
    return {{u"ok"_qs, true},
            {u"scene"_qs, driver.scene()},
            {u"overlay"_qs, driver.overlay().isEmpty() ? QJsonValue() : driver.overlay()},
            {u"alert"_qs, describe(driver.alert())},
            {u"toasts"_qs, QJsonArray::fromStringList(driver.takeToasts())},
            {u"texts"_qs, describe(driver.texts(), u"text"_qs)},
            {u"images"_qs, describe(driver.images(), u"name"_qs)},
            {u"frames"_qs, driver.frames()},
            {u"errors"_qs, driver.errors().size()}};
}

} // namespace

QJsonObject execute(Driver& driver, const QString& line)
{
    // For "tap cell 3 4" the name is "tap" and the arguments are "cell 3 4".
    const QString name = line.trimmed().section(u' ', 0, 0);
    if (name == u"look")
        return look(driver);
    try {
        // Raised inside the try, so that an unknown name is answered in the same form as bad
        // arguments.
        if (!ACTIONS.contains(name))
            throw Error(u"unknown command \"%1\""_qs.arg(name));
        ACTIONS.at(name)(driver, line.trimmed().section(u' ', 1).trimmed());
        // Frames are counted as they fall due, but only the last of a command is worth its pixels.
        driver.stage().render();
        return {{u"ok"_qs, true}};
    } catch (const Error& error) {
        return {{u"ok"_qs, false}, {u"error"_qs, QString::fromUtf8(error.what())}};
    }
}

} // namespace kormela
