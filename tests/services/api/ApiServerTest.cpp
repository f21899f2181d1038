/*
 * Exercises the requests to the game's server through a fake network that keeps them waiting until
 * a test answers or fails them. The tests cover when a request is sent at all, what its address
 * contains, and what an answer does to toasts, stored rows and callbacks. The account, the api
 * object and the owner come from the shared test bases, and a test replaces the user to change
 * what may be sent.
 */
#include "services/api/ApiServer.h"

#include "base/Text.h"
#include "support/TestAccount.h"

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ApiServerTest : testing::Test, TestPlatform, TestAccount {
    // TestPlatform is listed before TestAccount among the bases, so http already exists when it is
    // passed on here.
    ApiServerTest() : TestAccount(*this, http) {}
    // Needs at least one sent request, and works only while the comment is the last parameter of
    // the address.
    QString lastValue() const { return http.sent.back().url.section(u"comment="_qs, -1); }
};

// With only a hash none of these requests goes out; with only an id just the two reading ones do.
// Comments and questions need no account: the missing id is sent as nothing in the first and as 0
// in the second.
TEST_F(ApiServerTest, RequestsForTheAccountNeedIt)
{
    const auto sendAll = [this] {
        api.getScanwords(owner, {});
        api.getSettings(owner, {});
        api.sendMark(owner, 1, 5, {});
        api.setTimeScanword(u"7"_qs, 1, 1s, 1);
        api.updateScanwords(owner, {{.id = 1}}, {});
        api.setSettings({});
        api.addCountTrasactions(owner, 1, {});
        api.sendComment(1, u"a"_qs);
    };
    user = {.hash = u"h"_qs};
    sendAll();
    EXPECT_THAT(http.waiting(), IsEmpty());

    api.getComments(owner, std::nullopt, {});
    api.setUserQuestion(3, {}, {});
    user = {.id = u"7"_qs};
    sendAll();
    EXPECT_THAT(
        http.waiting().replaceInStrings(deployment.API_PATH, QString()),
        ElementsAre(u"get/comment/index-v2.php?scanword_id=&user_id="_qs,
                    u"set/user_question/?scanword_id=3&user_id=0&worst_question=&best_question=&user_question="_qs,
                    u"get/scanwords/?user_id=7"_qs, u"get/settings/?user_id=7"_qs));
}

// A time has to be complete to be sent. Either missing half is put into the crash reports under
// its own name, and no request is made.
TEST_F(ApiServerTest, AMissingTimeIsReportedInsteadOfSent)
{
    api.setTimeScanword(u"7"_qs, 1, std::nullopt, 5);
    api.setTimeScanword(u"7"_qs, 1, 5s, std::nullopt);

    EXPECT_THAT(crashReports, ElementsAre(u"solving_time is nil"_qs, u"solving_start is nil"_qs));
    EXPECT_THAT(http.waiting(), IsEmpty());
}

TEST_F(ApiServerTest, CommentsAreFilteredAndCutByCharacters)
{
    const QString longest(256, u'я');
    // Filtering comes before cutting: 256 letters and an emoji shrink to 256 and stay whole, while
    // 257 letters lose the last one and gain an ellipsis. The limit counts characters, since 256
    // Cyrillic letters take 512 bytes in UTF-8.
    for (const auto& [text, expected] : {std::pair{u"Да, 2+2 | ^ «ок»!\n😀$\x01"_qs, u"Да, 2+2 | ^ «ок»!\n"_qs},
                                         {longest + u"😀"_qs, longest},
                                         {longest + u'я', longest + u'…'}}) {
        api.sendComment(1, text);
        EXPECT_EQ(decodeFromBase64(lastValue()), expected);
    }
    http.sent.clear();
    // Nothing is left of this text after filtering, so no empty comment is sent.
    api.sendComment(1, u"\x01😀"_qs);
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(ApiServerTest, SubmissionsAreAnsweredWithToasts)
{
    // The two accepted comments raise the row's counter from unset to 2. The last two bodies give
    // one failure toast between them and leave the counter alone.
    for (const char* body : {R"({"message": "ok"})", R"({"message": "ok"})", R"({"message": "no"})", "<html>"}) {
        api.sendComment(2, u"a"_qs);
        http.answer(u"set/comment"_qs, body);
    }
    api.setUserQuestion(2, {}, {});
    // The message in the body decides, not the status: this answer comes with 500 and still gives
    // the success toast.
    http.answer(u"set/user_question"_qs, R"({"message": "ok"})", 500);
    api.setUserQuestion(2, {}, {});
    http.fail();

    EXPECT_THAT(nativeUi.toasts, ElementsAre(u"Комментарий успешно отправлен"_qs, u"Комментарий успешно отправлен"_qs,
                                             u"Не удалось отправить комментарий"_qs, u"Вопрос успешно отправлен"_qs,
                                             u"Не удалось отправить вопрос"_qs));
    EXPECT_EQ(row(2).comments_count, 2);
    EXPECT_EQ(row(1).comments_count, std::nullopt);
}

// A later sign-in replaces the callback of the earlier one, but both requests stay alive. The
// answer to the first therefore arrives at the second callback, with the numeric id 12 turned into
// text.
TEST_F(ApiServerTest, EverySignInAnswerGoesToTheLatestCallback)
{
    std::vector<SignInAnswer> answers;
    api.singIn(owner, u"first"_qs, [](const auto&) { ADD_FAILURE(); });
    api.singIn(owner, u"second"_qs, [&](const auto& answer) { answers.push_back(answer.value()); });
    http.answer(u"first"_qs, R"({"status": 1, "user_id": 12, "hash": "h"})");
    http.fail();

    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].user_id, u"12"_qs);
    EXPECT_FALSE(answers[0].isError);
    EXPECT_TRUE(answers[1].isError);
}

// Ending the owner silences the callback but must not withdraw the mark, which is the one request
// still waiting. Answering it afterwards shows that a late answer does no harm.
TEST_F(ApiServerTest, AMarkIsSentEvenWhenItsWindowIsGone)
{
    api.sendMark(owner, 1, 5, [](const auto&) { ADD_FAILURE(); });
    api.getComments(owner, 1, {}).cancel();
    owner.end();

    EXPECT_EQ(http.waiting().size(), 1);
    http.answer(u"set/mark"_qs, R"({"averageMark": 4})");
}

} // namespace
} // namespace kormela
