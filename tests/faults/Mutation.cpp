/*
 * Produces damaged input from sound input, with every choice drawn from the given `Dice`. Bytes
 * are changed in place; JSON is decoded, changed along random paths and encoded again, so that it
 * mostly stays readable and reaches the code behind the parser.
 */
#include "faults/Mutation.h"

#include "base/Json.h"
#include "faults/Rounds.h"

#include <array>

namespace kormela {
namespace {

QJsonValue awkwardValue(Dice& dice)
{
    static const QJsonArray VALUES =
        json::decode(R"([null, true, false, 0, 1, 2, 7, -1, 100, 255, 257, 0.5, 2147483647, -2147483648, 4294967296,
            9007199254740992, -9e18, 1e308, "", " ", "0", "-5", "nan", "ё", "\ud83e", "a\u0000b", "../../x", "/etc",
            "'; DROP TABLE scanword; --", "%1%n", "[1,1,-4,\"x\"]", "31.02.9999 25:61", "x.jpg", [], [[]], {}, {"a": {}}])")
            .toArray();
    return dice.oneIn(30) ? QString(3000, u'Я') : VALUES.at(dice.below(VALUES.size()));
}

// Walks down one random path and changes the value at its end. At each level there is a chance of
// one in twelve to replace the whole array or object instead; empty ones are always replaced, as
// there is nothing in them to choose.
QJsonValue mutated(const QJsonValue& value, Dice& dice)
{
    if (QJsonArray array = value.toArray(); !array.isEmpty() && !dice.oneIn(12)) {
        const int index = dice.below(array.size());
        if (dice.oneIn(8))
            array.removeAt(index);
        else if (dice.oneIn(8))
            array.insert(index, array.at(dice.below(array.size())));
        else
            array[index] = mutated(array.at(index), dice);
        return array;
    }
    if (QJsonObject object = value.toObject(); !object.isEmpty() && !dice.oneIn(12)) {
        const QString key = dice.pick(object.keys());
        // Inserting `Undefined` into a `QJsonObject` removes the key.
        object.insert(key, dice.oneIn(8) ? QJsonValue::Undefined : mutated(object.value(key), dice));
        return object;
    }
    // Half of the numbers only shift by up to 3, so 10 becomes 7 to 13, which stays plausible but
    // may break a limit.
    return value.isDouble() && dice.oneIn(2) ? value.toDouble() + dice.below(7) - 3 : awkwardValue(dice);
}

} // namespace

QByteArray mutateBytes(QByteArray bytes, Dice& dice)
{
    // A cut at position 0 empties the array, and there would be no position left to draw from,
    // hence the second condition.
    for (int changes = 1 + dice.below(6); changes > 0 && !bytes.isEmpty(); --changes) {
        // Formats keep their structure at both ends.
        const int nearEdge = dice.below(std::min<qsizetype>(bytes.size(), 600));
        // Chooses between a place near the start, its mirror image near the end, and any place at
        // all. In 1000 bytes with `nearEdge` 10 these are 10, 989 and anything from 0 to 999.
        const qsizetype at =
            dice.pick(std::array<qsizetype, 3>{nearEdge, bytes.size() - 1 - nearEdge, dice.below(bytes.size())});
        if (dice.oneIn(20))
            bytes.truncate(at);
        else if (dice.oneIn(20))
            bytes.remove(at, 1 + dice.below(16));
        else if (dice.oneIn(20))
            bytes.insert(at, bytes.mid(at, 1 + dice.below(64)));
        else
            bytes[at] = static_cast<char>(dice.oneIn(4) ? 0xFF : dice.below(256));
    }
    return bytes;
}

QByteArray mutateJson(const QByteArray& text, Dice& dice)
{
    if (dice.oneIn(6))
        return mutateBytes(text, dice);
    QJsonValue value = json::decode(text);
    // Each change works on the result of the one before, so up to three can pile up in one
    // document.
    for (int changes = 1 + dice.below(3); changes > 0; --changes)
        value = mutated(value, dice);
    return json::encode(value);
}

} // namespace kormela
