/*
 * Repeats a test body with consecutive seeds and keeps ready the command that repeats the current
 * round, which is printed after a failed expectation or from the sanitizer's death callback.
 * Environment variables can move the first seed and the number of rounds.
 */
#include "faults/Rounds.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace kormela {
namespace {

/// Static, because a sanitizer's last call carries no argument.
std::string& howToRepeat()
{
    static std::string command;
    return command;
}

void printHowToRepeat()
{
    std::fputs(howToRepeat().c_str(), stderr);
}

int setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

} // namespace

void forEachRound(int defaultRounds, const std::function<bool(unsigned seed)>& round)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(printHowToRepeat);
#endif
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const int first = setting("KORMELA_SEED", 1);
    const int end = first + setting("KORMELA_ROUNDS", defaultRounds);
    bool goesOn = true;
    for (int seed = first; seed < end && goesOn && !testing::Test::HasFailure(); ++seed) {
        // Set before the round, since a crash in it leaves no later chance.
        howToRepeat() = "To repeat: KORMELA_SEED=" + std::to_string(seed) +
                        " KORMELA_ROUNDS=1 build/check/bin/faults-tests --gtest_filter=" + test.test_suite_name() +
                        '.' + test.name() + '\n';
        // A throw leaves goesOn true, but counts as a failure and so ends the loop.
        EXPECT_NO_THROW(goesOn = round(seed));
    }
    if (testing::Test::HasFailure())
        printHowToRepeat();
    howToRepeat().clear();
}

} // namespace kormela
