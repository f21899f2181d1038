/*
 * Checks which fetched surveys are offered to the listener, what is written to the questionnaire
 * folder and how the navigator steps through questions. The manager tests feed answers through
 * fetch() and compare the index file with what the listener saw, and the navigator is tested alone
 * on parsed JSON.
 */
#include "services/questionnaire/QuestionnaireManager.h"
#include "services/questionnaire/QuestionnaireNavigator.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct QuestionnaireTest : testing::Test, TestPlatform {
    // Notes the index as it stands at the moment the listener is called, so a fetch that adds no
    // entry was not offered.
    void fetch(const QByteArray& body, int status = 200)
    {
        manager.get(owner, u"https://kormela.invalid/survey"_qs,
                    [this](const QJsonObject&) { indexWhenHeard << index(); });
        http.answer(u"survey"_qs, body, status);
    }
    QByteArray index() const { return files.readFile({u"questionnaire/index"_qs}); }

    QuestionnaireManager manager{http, files};
    QByteArrayList indexWhenHeard;
};

TEST_F(QuestionnaireTest, OffersASurveyUntilItIsUsed)
{
    fetch(R"({"id":7})");
    fetch(R"({"id":"7"})");
    manager.setIsUse(u"7"_qs);
    fetch(R"({"id":7})");
    fetch(R"({"id":8})");
    // Four fetches give three entries, because survey 7 is not offered once it is used. The ids 7
    // and "7" share one key, and adding 8 keeps the mark on 7.
    EXPECT_EQ(indexWhenHeard, (QByteArrayList{R"({"7":false})", R"({"7":false})", R"({"7":true,"8":false})"}));
}

TEST_F(QuestionnaireTest, DropsBadAnswers)
{
    fetch(R"({"id":7})", 500);
    fetch("<html>");
    fetch("{}");
    EXPECT_TRUE(indexWhenHeard.isEmpty());
    EXPECT_EQ(files.listFiles({u"questionnaire"_qs}), QStringList());
}

TEST_F(QuestionnaireTest, SavesASurveyOnlyInsideItsFolder)
{
    EXPECT_TRUE(manager.saveQuestionnaire({{u"id"_qs, 7}}));
    EXPECT_EQ(files.readFile({u"questionnaire/is_use7"_qs}), R"({"id":7})");

    // With this folder in place, the id below would make a path that leads up to config.json.
    // Without it the save could fail merely because a folder is missing.
    files.createFolder({u"questionnaire/is_use"_qs});
    EXPECT_FALSE(manager.saveQuestionnaire({{u"id"_qs, u"/../../config.json"_qs}}));
    EXPECT_FALSE(files.fileIsExists({u"config.json"_qs}));
}

TEST(QuestionnaireNavigator, KeepsItsPositionFromOneSurveyToTheNext)
{
    QuestionnaireNavigator walker;
    walker.load(json::decode(R"({"questions":[{"question":"а","answersEn":["yes"]}]})").toObject());
    EXPECT_EQ(walker.getQuestion(), u"а"_qs);
    EXPECT_EQ(walker.getAnswersEn(), QJsonArray{u"yes"_qs});
    walker.next();
    EXPECT_FALSE(walker.getQuestion());
    EXPECT_TRUE(walker.getAnswers().isUndefined());

    walker.load(json::decode(R"({"questions":[{"questionEn":"a"},{"questionEn":"b"}]})").toObject());
    // Positions count from 1 and loading does not reset them: one step past the single question
    // gave 2, which is now the second question.
    EXPECT_EQ(walker.getCurrentIndex(), 2);
    EXPECT_EQ(walker.getQuestionEn(), u"b"_qs);
}

} // namespace
} // namespace kormela
