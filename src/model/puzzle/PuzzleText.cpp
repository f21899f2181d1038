/*
 * Recognises picture names, rewrites break marks for display or for a single line, and picks
 * characters by code point.
 */
#include "model/puzzle/PuzzleText.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <array>

namespace kormela {
namespace {

constexpr std::array<QStringView, 3> PICTURE_ENDINGS{u"jpg", u"jpeg", u"bmp"};

const QRegularExpression& breakMark()
{
    // The look-behind tries a run of white space once, not again from each of its characters.
    static const QRegularExpression pattern(uR"((?:(?<!\s)\s++)?~\s*)"_qs);
    return pattern;
}

} // namespace

bool isPictureName(const QString& text)
{
    // The comparison is case-sensitive, and the name must be longer than the ending, so "jpg"
    // alone is ordinary text.
    return std::ranges::any_of(
        PICTURE_ENDINGS, [&](QStringView ending) { return text.size() > ending.size() && text.endsWith(ending); });
}

QString withLineBreaks(QString text)
{
    return text.replace(breakMark(), u"-\n"_qs);
}

QString toOneLine(QString text)
{
    static const QRegularExpression whiteSpace(uR"(\s+)"_qs);
    // White space is collapsed first so that a hyphen at a line's end becomes "- ", which the next
    // step removes: "foot-\nball" gives "football", while "foot~ball" gives "foot-ball".
    return text.replace(whiteSpace, u" "_qs).replace(u"- "_qs, QString()).replace(breakMark(), u"-"_qs);
}

QString characterAt(const QString& text, int position)
{
    // A character outside the basic plane takes two units, and skipping only one would cut it in
    // half.
    const auto lengthAt = [&](qsizetype at) { return text[at].isHighSurrogate() ? 2 : 1; };
    qsizetype start = 0;
    for (int skipped = 1; skipped < position && start < text.size(); ++skipped)
        start += lengthAt(start);
    return start < text.size() ? text.mid(start, lengthAt(start)) : QString();
}

} // namespace kormela
