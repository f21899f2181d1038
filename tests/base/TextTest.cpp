/*
 * Checks plural forms, cropping, column widths and encodings, mostly on Cyrillic text, where a
 * letter takes two bytes in UTF-8 but one column.
 */
#include "base/Text.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

TEST(PluralForms, FollowTheLastTwoDigits)
{
    const PluralForms forms{u"день"_qs, u"дня"_qs, u"дней"_qs};
    for (const int count : {1, 21, 101, 1001})
        EXPECT_EQ(getNumEnding(count, forms), forms.one) << count;
    for (const int count : {2, 3, 4, 22})
        EXPECT_EQ(getNumEnding(count, forms), forms.few) << count;
    // 11, 12, 14, 111 and 112 end in digits that would otherwise call for another form.
    for (const int count : {0, 5, 11, 12, 14, 19, 25, 111, 112, -1})
        EXPECT_EQ(getNumEnding(count, forms), forms.many) << count;
}

TEST(CropText, CutsAtTheFirstBreakFromTheByteLimitOn)
{
    // "один" fills bytes 1 to 8. Limit 9 therefore ends on the space and keeps it, while limit 10
    // falls inside the next word and runs on to the comma. With no break left, the text stays
    // whole.
    const struct {
        QString text;
        int limit;
        QString expected;
    } cases[] = {
        {u"один два"_qs, 15, u"один два"_qs},           {u"один два три"_qs, 3, u"один..."_qs},
        {u"один два три"_qs, 9, u"один ..."_qs},        {u"один два,три"_qs, 10, u"один два..."_qs},
        {u"один двадцать"_qs, 10, u"один двадцать"_qs},
    };
    for (const auto& [text, limit, expected] : cases)
        EXPECT_EQ(cropText(text, limit), expected) << limit;
}

TEST(DisplayWidth, CountsTheColumnsOfAFixedWidthFont)
{
    // Combining and zero-width characters add nothing; Chinese characters and emoji take two
    // columns each.
    const struct {
        QString text;
        int columns;
    } cases[] = {
        {{}, 0},         {u"\n\t\r"_qs, 0}, {u"е\u0301ж"_qs, 2}, {u"a\u200Db\u200B"_qs, 2},
        {u"№ 5$"_qs, 4}, {u"日本"_qs, 4},   {u"😀!"_qs, 3},       {u"\u00AD"_qs, 1},
    };
    for (const auto& [text, columns] : cases)
        EXPECT_EQ(displayWidth(text), columns) << qPrintable(text);
}

TEST(Encodings, CarryCyrillic)
{
    // The hyphen and the dot are escaped too, and "я" becomes its two UTF-8 bytes.
    EXPECT_EQ(urlEscape(u"a_Z9 -.я"_qs), u"a_Z9%20%2d%2e%d1%8f"_qs);
    EXPECT_EQ(encodeToBase64(u"ёж"_qs), u"0ZHQtg=="_qs);
    EXPECT_EQ(decodeFromBase64(u"0ZHQtg=="_qs), u"ёж"_qs);
}

} // namespace
} // namespace kormela
