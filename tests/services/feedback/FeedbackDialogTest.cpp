/*
 * Checks when the feedback prompt may appear and what its two questions lead to. Prompt wraps the
 * dialog with the platform fakes, and its helpers move the fake clock, because each question
 * appears through a timer and not inside the call. What the dialog remembers lives in the
 * preferences, so the tests write there directly to make it due or to hold it back.
 */
#include "services/feedback/FeedbackDialog.h"

#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

constexpr Seconds THREE_DAYS = 72h;
const QString IS_DONE = u"isDontShowFeedbackDialog"_qs;

struct Prompt : TestPlatform {
    /// Whether the first question came.
    bool isShownBy(const std::function<void()>& call)
    {
        nativeUi.alerts.clear();
        call();
        // An alert must not come up within the call itself, only once the clock has moved by a
        // millisecond.
        EXPECT_TRUE(nativeUi.alerts.empty());
        clock.advance(1ms);
        return !nativeUi.alerts.empty();
    }
    bool isShown()
    {
        return isShownBy([this] { dialog.showIfPossibly(); });
    }
    // A last showing at time zero lies more than three days before the test clock.
    void makeDue() { preferences.save(u"lastTimeShowFeedbackDialog"_qs, 0); }
    void answer(int first, int second)
    {
        nativeUi.choose(first);
        // The second question is also delayed, so the clock has to move before it can be answered.
        clock.advance(1ms);
        nativeUi.choose(second);
    }

    FeedbackDialog dialog{clock, device, nativeUi, preferences, deployment};
};

TEST(FeedbackDialog, WaitsMoreThanThreeDaysFromTheFirstCallAndFromEachPostponement)
{
    Prompt prompt;
    EXPECT_FALSE(prompt.isShown());
    for (const int firstAnswer : {0, 1}) {
        prompt.clock.advance(THREE_DAYS);
        // Three days and the millisecond added by isShown() are still too short. One more second
        // is enough.
        EXPECT_FALSE(prompt.isShown());
        prompt.clock.advance(1s);
        EXPECT_TRUE(prompt.isShown());
        EXPECT_TRUE(prompt.isShown()) << "an unanswered question comes again";
        // Button 0 of the second question postpones, whichever way the first was answered, and the
        // wait starts again.
        prompt.answer(firstAnswer, 0);
    }
    EXPECT_FALSE(prompt.isShown());
    EXPECT_EQ(prompt.device.openedUrls, QStringList());
}

TEST(FeedbackDialog, AgreeingToReviewOpensThePageThatFitsAndEndsThePrompt)
{
    const struct {
        int likesIt;
        PlatformKind platform;
        bool canOpen;
        QStringList opened;
    } cases[] = {{0, PlatformKind::Android, true, {Deployment().VK_COMMUNITY_URL}},
                 {1, PlatformKind::Android, true, {u"play"_qs}},
                 {1, PlatformKind::Ios, true, {u"app-store"_qs}},
                 {1, PlatformKind::Ios, false, {}},
                 {1, PlatformKind::Simulator, true, {}}};
    for (const auto& [likesIt, platform, canOpen, opened] : cases) {
        Prompt prompt;
        prompt.device.details.platform = platform;
        prompt.device.hasOtherApps = canOpen;
        prompt.dialog.init({{u"android"_qs, u"play"_qs}, {u"ios"_qs, u"app-store"_qs}});
        // A later init without links must not erase the ones already given.
        prompt.dialog.init({});
        prompt.makeDue();
        ASSERT_TRUE(prompt.isShown());
        prompt.answer(likesIt, 1);
        EXPECT_EQ(prompt.device.openedUrls, opened);
        // The prompt is over even in the cases where no page could be opened.
        EXPECT_FALSE(prompt.isShown());
    }
}

TEST(FeedbackDialog, CountersAndAMissingInitHoldItBack)
{
    Prompt prompt;
    prompt.makeDue();
    // A negative counter blocks the prompt, and one event raises it from -1 to 0, which is enough.
    prompt.preferences.save(u"countEventsForFeedback"_qs, -1);
    EXPECT_FALSE(prompt.isShown());
    prompt.dialog.incCountEventsForFeedback();
    ASSERT_TRUE(prompt.isShown());
    // Without init there is no page to open, so agreeing throws before the prompt is marked as
    // done.
    EXPECT_ANY_THROW(prompt.answer(1, 1));
    EXPECT_TRUE(prompt.preferences.value(IS_DONE).isUndefined());

    EXPECT_FALSE(prompt.isShownBy([&] { prompt.dialog.showIfComplete(3, 3); }));
    // showIfComplete() needs a saved false. An undefined value holds it back, although
    // showIfPossibly() accepts that.
    prompt.preferences.save(IS_DONE, false);
    EXPECT_FALSE(prompt.isShownBy([&] { prompt.dialog.showIfComplete(2, 3); }));
    EXPECT_TRUE(prompt.isShownBy([&] { prompt.dialog.showIfComplete(3, 3); }));
}

} // namespace
} // namespace kormela
