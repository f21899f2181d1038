#include "base/RandomValues.h"

#include "base/Error.h"
#include "base/Overloaded.h"

#include <QRegularExpression>

#include <algorithm>
#include <locale>
#include <map>

namespace kormela {
namespace {

constexpr int BYTE_VALUES = 256;

using Traits = std::ctype_base;

const std::map<char, Traits::mask> CLASSES{
    {'a', Traits::alpha}, {'c', Traits::cntrl}, {'d', Traits::digit}, {'g', Traits::graph}, {'l', Traits::lower},
    {'p', Traits::punct}, {'s', Traits::space}, {'u', Traits::upper}, {'w', Traits::alnum}, {'x', Traits::xdigit},
};

/// A character that names no class stands for itself.
QByteArray classMembers(char letter)
{
    const auto& ascii = std::use_facet<std::ctype<char>>(std::locale::classic());
    const auto found = CLASSES.find(ascii.tolower(letter));
    if (found == CLASSES.end())
        return {1, letter};

    const bool isComplement = found->first != letter;
    QByteArray members;
    for (int byte = 0; byte < BYTE_VALUES; ++byte)
        if (ascii.is(found->second, static_cast<char>(byte)) != isComplement)
            members += static_cast<char>(byte);
    return members;
}

QByteArray characterSet(const QByteArray& text, const QByteArray& spec)
{
    if (text.isEmpty())
        throw Error(u"Cannot generate pattern from empty string."_qs);

    QByteArray set;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hasNext = i + 1 < text.size();
        if (text[i] == '%') {
            set += hasNext ? classMembers(text[++i]) : QByteArray();
        } else if (text[i] == '-' && i > 0 && hasNext) {
            const int first = static_cast<uchar>(text[i - 1]);
            const int last = static_cast<uchar>(text[++i]);
            if (last - first < 2)
                throw Error(u"Invalid character range: "_qs + QString::fromUtf8(spec));
            for (int byte = first + 1; byte <= last; ++byte)
                set += static_cast<char>(byte);
        } else {
            set += text[i];
        }
    }
    if (set.isEmpty())
        throw Error(u"Empty charset"_qs);
    return set;
}

} // namespace

int RandomValues::random_int(int low, int high)
{
    if (low > high)
        throw Error(u"The range from %1 to %2 is empty"_qs.arg(low).arg(high));
    return static_cast<int>(engine_.bounded(qint64{low}, qint64{high} + 1));
}

QByteArray RandomValues::random_string(const QByteArray& spec)
{
    static const QRegularExpression lengths(uR"(^(\d{1,9})(?:,(\d{1,9}))? )"_qs);
    const QRegularExpressionMatch match = lengths.match(QString::fromLatin1(spec));
    const int low = match.captured(1).toInt();
    const int high = match.hasCaptured(2) ? match.captured(2).toInt() : low;
    if (!match.hasMatch() || high < low)
        throw Error(u"Invalid random string spec: "_qs + QString::fromUtf8(spec));

    const QByteArray set = characterSet(spec.sliced(match.capturedEnd()), spec);
    QByteArray text(random_int(low, high), '\0');
    std::ranges::generate(text, [&] { return set[engine_.bounded(set.size())]; });
    return text;
}

QJsonArray RandomValues::random_args(const std::vector<Spec>& specs)
{
    const Overloaded draw{
        [&](bool) -> QJsonValue { return random_bool(); },
        [&](int n) -> QJsonValue { return n < 0 ? random_int(n, -n) : random_int(n); },
        [&](double n) -> QJsonValue { return n < 0 ? n + engine_.bounded(-2 * n) : engine_.bounded(n); },
        [&](const QByteArray& spec) -> QJsonValue { return QString::fromLatin1(random_string(spec)); },
        [&](const Transform& transform) { return transform(engine_.generateDouble()); },
        [&](const Generator& generator) { return generator(*this); },
    };
    QJsonArray values;
    for (const Spec& spec : specs)
        values.append(std::visit(draw, spec));
    return values;
}

} // namespace kormela
