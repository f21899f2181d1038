/*
 * Tests the assertion helpers, the recorders that stand in for callbacks, and the random value
 * source. The fixture's clock moves only when a test advances it, so the times in failure messages
 * can be compared exactly. Most checks compare the full text of the failure, so a change of
 * wording in the helpers shows up here.
 */
#include "base/Utils.h"

#include "base/CallRecorders.h"
#include "base/RandomValues.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <set>

namespace kormela {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

struct UtilsTest : testing::Test, TestPlatform {
    // Reads the clock at each failure and not once at construction, so messages follow every
    // advance.
    const Utils utils{[this] { return clock.uptime(); }};
};

// Turns the outcome into text, so that one table can hold passing and failing checks alike. Any
// exception other than AssertionError escapes and fails the test.
std::string reasonOf(const std::function<void()>& check)
{
    try {
        check();
        return "passes";
    } catch (const AssertionError& error) {
        return error.failure.reason.toStdString();
    }
}

TEST_F(UtilsTest, FailureTellsTimeReasonMessageAndLine)
{
    clock.advance(1500ms);
    // The message must name the line of the assertion, which is the very next one. Anything put
    // between the two breaks the test.
    const std::string line = std::to_string(__LINE__ + 1);
    const auto check = [&] { utils.assertEqual(1, 2, u"msg"_qs); };
    EXPECT_THAT(check,
                ThrowsMessage<Error>("FAIL: (unknown) (1500.00ms): Expected 1 +/- 0, got 2 - msg (" + line + ")"));
    EXPECT_EQ(AssertionFailure{.reason = u"why"_qs}.tostring(u"check"_qs), u"FAIL: check (0.00ms): why"_qs);
}

TEST_F(UtilsTest, EachCheckPassesOrGivesItsReason)
{
    // Only false and nil count as untrue, so 0 passes assertTrue and an empty string fails
    // assertFalse. The ordering checks take the limit first and the tested value second. Number 1
    // and text "1" differ although both print alike, the length of "я" is its two bytes, and an
    // empty std::function counts as nil.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { utils.assertNumber("7"); }, "Expected type number but got string"},
        {[&] { utils.assertTable(QJsonArray()); }, "passes"},
        {[&] { utils.assertNotBoolean(false); }, "Expected type other than boolean but got boolean"},
        {[&] { utils.assertFunction(std::function<void()>()); }, "Expected type function but got nil"},
        {[&] { utils.assertTrue(0); }, "passes"},
        {[&] { utils.assertTrue({}); }, "Expected success, got nil."},
        {[&] { utils.assertFalse(""); }, "Expected false, got "},
        {[&] { utils.assertNil(false); }, "Expected nil, got false"},
        {[&] { utils.assertGt(0, 0); }, "Expected a value > 0, got 0"},
        {[&] { utils.assertGte(0, 0); }, "passes"},
        {[&] { utils.assert_lt(1, 1.5); }, "Expected a value < 1, got 1.5"},
        {[&] { utils.assertEqual(1.0, 1.05, 0.1); }, "passes"},
        {[&] { utils.assertEqual(1, "1"); }, R"(Expected "1", got "1")"},
        {[&] { utils.assertNotEqual({}, QJsonValue::Undefined); }, "Expected something other than nil"},
        {[&] { utils.assertLen(1, "я"); }, "Expected #val == 1, was 2"},
        {[&] { utils.assertMatch(u"^4\\d"_qs, 42); }, "passes"},
        {[&] { utils.assertNotMatch(u"4"_qs, 42); }, "passes"},
        {[&] { utils.assertMatch(u"b"_qs, QString(31, u'a')); },
         "Expected string to match pattern b, was aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..."},
        {[&] { utils.assertClass(typeid(static_cast<Clock&>(clock)), typeid(ManualClock)); }, "passes"},
        {[&] { utils.assertError(newResultFunc(5)); }, "Expected an error, got 5"},
        {[&] { utils.assertError([&]() -> QJsonValue { utils.error(); }); }, "passes"},
    };
    for (const auto& [check, reason] : cases)
        EXPECT_EQ(reasonOf(check), reason);
}

TEST_F(UtilsTest, TimedAssertionFailsUnlessCancelled)
{
    // Cancelled before the clock moves, so only the second assertion can fail and the error list
    // holds exactly one entry.
    utils.assertEndTime(owner, clock, u"in time"_qs).cancel();
    utils.assertEndTime(owner, clock, u"late"_qs);
    // The clock passes the deadline by half a second, yet the message says 500 ms, because the
    // timer runs at the time it was due.
    clock.advance(1s);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors.takeFirst().toStdString(), HasSubstr("(500.00ms): Waiting time has expired - late"));
}

TEST_F(UtilsTest, RecorderMarksCallsAndStopsAtTheFirstDifference)
{
    CallMarks marks;
    const auto isNumber = [&](const QJsonValue& value) { utils.assertNumber(value); };
    // An expected argument is either a value to compare or a function that checks the argument
    // itself.
    const auto open = newCheckFunc(marks, u"open"_qs, std::tuple(7, isNumber), newResultFunc(3));
    EXPECT_TRUE(marks.empty());
    // 8 differs from 7, so the second argument is never checked, though "unchecked" would fail
    // isNumber. The call still returns its result, and the mark is false.
    EXPECT_EQ(open(8, "unchecked"), 3);
    EXPECT_FALSE(marks.at(u"open"_qs));
    // Here 7 matches, so the checker runs and throws. The mark is already true by then.
    EXPECT_THROW(open(7, "text"), AssertionError);
    EXPECT_TRUE(marks.at(u"open"_qs));
    // Arguments beyond the expected ones are ignored.
    newCheckFunc(marks, u"close"_qs, std::tuple(1))(1, 2);
    EXPECT_TRUE(marks.at(u"close"_qs));
}

TEST(RandomValues, CoverTheirRangesAndRepeatWithTheSeed)
{
    RandomValues random;
    random.set_seed(1);
    std::set<int> numbers;
    std::set<char> characters;
    for (int round = 0; round < 500; ++round) {
        // An integer -2 gives whole numbers from -2 to 2, and 0.5 gives fractions from 0 to 0.5.
        // The text asks for 2 to 3 characters out of the hyphen, a to c and the digits.
        const QJsonArray values = random.random_args({-2, 0.5, QByteArray("2,3 -a-c%d")});
        numbers.insert(values[0].toInt());
        EXPECT_THAT(values[1].toDouble(), testing::DoubleNear(0.25, 0.25));
        const std::string text = values[2].toString().toStdString();
        EXPECT_THAT(text, MatchesRegex(".{2,3}"));
        characters.insert(text.begin(), text.end());
    }
    // 500 rounds are plenty for each of the 5 numbers and 14 characters to turn up, and the seed
    // is fixed.
    EXPECT_EQ(numbers, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(std::string(characters.begin(), characters.end()), "-0123456789abc");

    random.set_seed(5);
    const QByteArray first = random.random_string("20 %w");
    random.set_seed(5);
    EXPECT_EQ(random.random_string("20 %w"), first);
}

TEST(RandomValues, RefuseBadStringSpecs)
{
    // The specs lack, in turn, a length, a wide enough range, a pattern and a class after the
    // percent sign. Range a-b is refused, while a-c is accepted in the test above.
    for (const auto& row : {std::pair{"abc", "Invalid random string spec: abc"},
                            {"3 a-b", "Invalid character range: 3 a-b"},
                            {"3 ", "Cannot generate pattern from empty string."},
                            {"3 %", "Empty charset"}})
        EXPECT_THAT([&] { RandomValues().random_string(row.first); }, ThrowsMessage<Error>(row.second));
}

} // namespace
} // namespace kormela
