/*
 * Converts the settings record to and from JSON. Shared lists pair each key with its field, and a
 * reader or writer passed in as the visitor does the work, so both directions use the same keys.
 * Reading starts from the defaults and replaces only what has a usable value, with optional texts
 * and ids as the exception: they become empty when the key gives none. The ids are handled apart
 * from the lists because they may be numbers or text.
 */
#include "model/settings/Configuration.h"

#include "base/Json.h"

#include <concepts>
#include <utility>

namespace kormela {
namespace {

// Stands for "no account yet" in the file; in memory that state is an empty optional.
const QString NO_USER_ID = u"-1"_qs;

// The keys of the three objects of the record, each listed once for reading and writing alike.

void forEachSetting(auto& record, auto visit)
{
    // The record is a deduced type, so the same list serves a changeable record when reading and a
    // constant one when writing.
    visit(u"rating", record.rating);
    visit(u"solved", record.solved);
    visit(u"lastTimeSync", record.lastTimeSync);
    visit(u"tutorial", record.tutorial);
    visit(u"keyboard", record.keyboard);
    visit(u"widekeyboard", record.widekeyboard);
    visit(u"interval_video", record.interval_video);
    visit(u"filter", record.filter);
    visit(u"vibrator", record.vibrator);
    visit(u"joke", record.joke);
    visit(u"popup_scanword", record.popup_scanword);
    visit(u"sound", record.sound);
    visit(u"removeHint", record.removeHint);
    visit(u"autoaim", record.autoaim);
    visit(u"alert", record.alert);
    visit(u"skip", record.skip);
    visit(u"autoOffDisplay", record.autoOffDisplay);
    visit(u"enlargeQuestion", record.enlargeQuestion);
    visit(u"enlargeImage", record.enlargeImage);
    visit(u"infinityInput", record.infinityInput);
    visit(u"deleteStopFirstLetter", record.deleteStopFirstLetter);
    visit(u"percent", record.percent);
    visit(u"moveGrid", record.moveGrid);
    visit(u"howToBuy", record.howToBuy);
    visit(u"bigQuestionBar", record.bigQuestionBar);
    visit(u"animateInputLetters", record.animateInputLetters);
    visit(u"notifications", record.notifications);
}

void forEachHintsField(auto& record, auto visit)
{
    visit(u"count", record.hints.count);
    visit(u"reward", record.hints.reward);
    visit(u"unixtime", record.hints.unixtime);
}

void forEachUserText(auto& record, auto visit)
{
    visit(u"name", record.user.name);
    visit(u"registration_type", record.user.registration_type);
    visit(u"social_id", record.user.social_id);
    visit(u"date_added", record.user.date_added);
    visit(u"hash", record.user.hash);
    // Stored inside the user object although the field belongs to the record itself.
    visit(u"user_facebook_id", record.user_facebook_id);
}

struct Reader {
    QJsonObject object;

    template <std::signed_integral Number>
    void operator()(QStringView key, Number& field) const
    {
        const QJsonValue value = object[key];
        // Text that looks like a number is refused, and so is a number too large for the field:
        // 3000000000 does not fit a 32-bit int, so the default stays.
        if (const auto number = json::toInteger(value); value.isDouble() && number && std::in_range<Number>(*number))
            field = static_cast<Number>(*number);
    }
    void operator()(QStringView key, bool& field) const
    {
        // Flags are kept as numbers: 1 is true and any other number false. A JSON true is not a
        // number and leaves the default.
        if (object[key].isDouble())
            field = object[key].toInt() == 1;
    }
    // The present value doubles as the fallback when the key is missing or holds no text.
    void operator()(QStringView key, QString& field) const { field = object[key].toString(field); }
    void operator()(QStringView key, std::optional<QString>& field) const { field = json::toText(object[key]); }
};

struct Writer {
    QJsonObject& object;

    void operator()(QStringView key, const auto& field) const { object[key] = field; }
    // Chosen over the general template for flags. Without it they would be written as JSON true or
    // false, which the reader ignores.
    void operator()(QStringView key, bool field) const { object[key] = field ? 1 : 0; }
    void operator()(QStringView key, const std::optional<QString>& field) const
    {
        // An empty optional leaves its key out altogether.
        if (field)
            object[key] = *field;
    }
};

/// A number when that loses nothing, else the text.
QJsonValue idToJson(const QString& id)
{
    // "42" is written as the number 42, but "007" stays text, since 7 would print as "7" and lose
    // the zeros.
    const auto number = json::toInteger(id);
    return number && QString::number(*number) == id ? QJsonValue(*number) : QJsonValue(id);
}

} // namespace

Configuration Configuration::fromJson(const QJsonObject& record)
{
    Configuration result;
    const QJsonObject account = record[u"user"].toObject();
    forEachSetting(result, Reader{record});
    forEachHintsField(result, Reader{record[u"hints"].toObject()});
    forEachUserText(result, Reader{account});
    result.user.id = json::toText(account[u"id"]);
    if (const auto lastId = json::toText(record[u"last_user_id"]); lastId != NO_USER_ID)
        result.last_user_id = lastId;
    return result;
}

QJsonObject Configuration::toJson() const
{
    QJsonObject balance;
    forEachHintsField(*this, Writer{balance});

    QJsonObject account;
    forEachUserText(*this, Writer{account});
    if (user.id)
        account[u"id"] = idToJson(*user.id);

    QJsonObject record;
    forEachSetting(*this, Writer{record});
    // The object is copied in here, so it must be complete by now; later changes to the local one
    // would not reach the record.
    record[u"hints"] = balance;
    record[u"user"] = account;
    record[u"last_user_id"] = idToJson(last_user_id.value_or(NO_USER_ID));
    return record;
}

} // namespace kormela
