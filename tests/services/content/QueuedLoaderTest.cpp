/*
 * Tests a download queue that fetches its entries one after another and reports its phases to a
 * callback. The fixture queues three files, the second of them optional, and the tests answer or
 * fail each request by hand.
 */
#include "services/content/steps/Loader.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace kormela::steps {
namespace {

using enum QueueEvent::Phase;

struct QueuedLoaderTest : testing::Test, TestPlatform {
    void start()
    {
        loader.download(owner,
                        {{u"http://host/one"_qs, u"1"_qs},
                         {.url = u"http://host/two"_qs, .filename = u"2"_qs, .optional = true},
                         {u"http://host/three"_qs, u"3"_qs, Folder::Caches}},
                        [this](const QueueEvent& event) { phases.push_back(event.phase); });
    }

    Loader loader{http};
    std::vector<QueueEvent::Phase> phases;
};

TEST_F(QueuedLoaderTest, RunsOneEntryAtATimeAndPassesOverOptionalFailures)
{
    start();
    // The second call comes while the queue is busy and is ignored: one request waits, and no
    // phase is reported twice below.
    start();
    EXPECT_EQ(http.waiting(), QStringList{u"http://host/one"_qs});
    http.reportProgress(u"one"_qs, {0, 2});
    http.reportProgress(u"one"_qs, {1, 2});
    http.answer(u"one"_qs, "a");
    http.answer(u"two"_qs, "", 404);
    // The optional entry answered with 404 counts as done, so 2 of 3 are finished and the third
    // can start.
    EXPECT_EQ(loader.getQueueSize().done, 2U);
    EXPECT_EQ(loader.getQueueSize().total, 3U);
    http.answer(u"three"_qs, "c");

    // Began and Progress come from the two progress reports; the next test makes none and sees
    // neither.
    EXPECT_EQ(phases, (std::vector{Began, Progress, Ended, Ended, Finalize}));
    EXPECT_EQ(loader.status(), Loader::Status::Ready);
    EXPECT_EQ(files.readFile({u"3"_qs, Folder::Caches}), "c");
}

TEST_F(QueuedLoaderTest, AnAbortedQueueStaysBusyUntilStopped)
{
    start();
    http.fail();
    // After an abort the queue refuses new work, so there is no request and no further phase until
    // stop is called.
    start();
    EXPECT_EQ(phases, std::vector{Abort});
    EXPECT_TRUE(http.waiting().isEmpty());

    loader.stop();
    // An empty queue must not leave the loader busy, or the following start would be ignored.
    loader.download(owner, {}, [](const QueueEvent&) {});
    start();
    EXPECT_EQ(http.waiting().size(), 1);
    loader.stop();
    EXPECT_TRUE(http.waiting().isEmpty());
}

} // namespace
} // namespace kormela::steps
