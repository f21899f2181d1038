/*
 * Pins down the edge cases of the table helpers, the JSON reader and the deployment settings,
 * mostly with input that must be refused or is easily misread.
 */
#include "base/Deployment.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/TableEx.h"
#include "support/CapturedLog.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;

TEST(TableEx, FindsTheLastAndRemovesEveryEqualEntry)
{
    std::vector list{4, 5, 4, 6};
    // Positions count from 0, and of the two fours at 0 and 2 the last is found.
    EXPECT_EQ(TableEx::indexOf(list, 4), 2U);
    EXPECT_FALSE(TableEx::isExistByValue(list, 7));
    EXPECT_THAT(TableEx::reverseTable(TableEx::removeByValue(list, list.front())), ElementsAre(6, 5));

    auto record = TableEx::converValuesToKeys(list, true);
    record[9] = false;
    // Key 9 comes later but holds false, so the last key that holds true is 6. Removing the true
    // entries then leaves only key 9.
    EXPECT_EQ(TableEx::indexOf(record, true), 6);
    EXPECT_EQ(TableEx::getCountItems(TableEx::removeByValue(record, true)), 1U);
}

TEST(TableEx, PrintsNumericKeysInOrderAndIndentsNestedRecords)
{
    const CapturedLog log;
    TableEx::print(json::decode(R"({"10":true,"9":"x","ab":[1.5]})"));
    // As text "10" would sort before "9". Array items are numbered from 1.
    EXPECT_THAT(log.lines(), ElementsAre("[9] => \"x\"", "[10] => true", "[ab] => {", "          [1] => 1.5", "}"));
}

TEST(Json, DecodesOnlyWholeObjectsAndArrays)
{
    // "5" and "null" are valid JSON but neither object nor array, and "{} x" has text after its
    // end.
    for (const char* text : {"", "<html>", R"({"a":)", "5", "null", "{} x"})
        EXPECT_TRUE(json::decode(text).isUndefined()) << text;
    EXPECT_EQ(json::encode(json::decode(R"( {"я": [1, 1700000000]} )")), R"({"я":[1,1700000000]})");
}

TEST(Json, ReadsNumbersLooselyButNeverWrongly)
{
    EXPECT_EQ(json::toInt("42"), 42);
    // 3e9 is a whole number but exceeds the 32-bit int limit of 2147483647.
    for (const QJsonValue value : QJsonArray{1.5, "", "4x", "nan", "inf", 1e300, 3e9, true, QJsonValue()})
        EXPECT_EQ(json::toInt(value), std::nullopt) << value;
    EXPECT_EQ(json::toText(12345678901.0), u"12345678901"_qs);
    EXPECT_EQ(json::toText(true), std::nullopt);
}

TEST(Deployment, KeepsDefaultsAndRefusesWhatItDoesNotUnderstand)
{
    const auto read = [](const char* text) { return Deployment::fromJson(json::decode(text).toObject()); };
    const Deployment deployment = read(R"({"SCANWORD_TYPE":"keyword","RUN_TESTS":true})");
    EXPECT_EQ(deployment.edition(), Edition::Keyword);
    EXPECT_TRUE(deployment.RUN_TESTS);
    EXPECT_EQ(deployment.API_PATH, Deployment().API_PATH);
    // Each text has one fault: an empty address, or a value of the wrong type.
    for (const char* text :
         {R"({"API":""})", R"({"API_PATH":1})", R"({"RUN_TESTS":"yes"})", R"({"ACHIEVEMENT_IDS":["a"]})"})
        EXPECT_THROW(read(text), Error) << text;
}

} // namespace
} // namespace kormela
