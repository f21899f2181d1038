/*
 * Tests the profile screen's presenter with a mocked view, and the texts it shows for times.
 * Showing the screen asks for a world record, logging out schedules a refresh and synchronising
 * sends several requests; each of these can still be pending when the screen is hidden or gone.
 * The tests therefore move the fake clock and network by hand and check which pending work is
 * cancelled and which must still finish.
 */
#include "screens/profile/ProfilePresenter.h"

#include "fixtures/TestServices.h"
#include "screens/profile/TimeTexts.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace kormela::profile {
namespace {

using testing::_;

struct MockView : IView {
    MOCK_METHOD(void, setLastTimeSync, (Seconds), (override));
    MOCK_METHOD(void, setSyncMessage, (const QString&), (override));
    MOCK_METHOD(void, showAchievements, (const std::vector<ProfileStatEntry>&), (override));
    MOCK_METHOD(void, setCover, (const File&), (override));
    MOCK_METHOD(void, setTimeWorldRecordAchivment, (std::optional<Seconds>), (override));
    MOCK_METHOD(void, showButtonsAuthorization, (const std::vector<SignInRowState>&), (override));
    MOCK_METHOD(void, setAvatarGpgs, (const File&), (override));
    MOCK_METHOD(void, setAvatarVk, (const File&), (override));
    MOCK_METHOD(void, setAvatarFb, (const File&), (override));
    MOCK_METHOD(void, showMessageSyncError, (), (override));
    MOCK_METHOD(void, showMessageErrorLoginEmail, (), (override));
    MOCK_METHOD(void, showMessageGpgsNeedForSync, (), (override));
};

struct ProfilePresenterTest : testing::Test, TestServices {
    // The view and the screen are declared before the presenter, so they exist when it is
    // initialised here and are still there when it is destroyed.
    ProfilePresenterTest()
    {
        openSampleCatalog();
        presenter.init({view, screen}, LoginButtons);
    }

    // `NiceMock` keeps quiet about calls without an expectation, so each test names only the ones
    // it is about.
    testing::NiceMock<MockView> view;
    Lifetime screen;
    ProfilePresenter presenter{{clock, nativeUi, services.config, services.user, services.storage, services.apiServer,
                                services.synchronizer, services.gameServices, services.vk, services.facebook,
                                services.login, services.userImage, services.userExists, services.userLogin}};
};

TEST_F(ProfilePresenterTest, ADeviceThatNeverSynchronisedHidesTheLineAndAsksForNoRecord)
{
    // A negative duration stands for "never synchronised"; zero would mean "just now".
    EXPECT_CALL(view, setLastTimeSync(testing::Lt(0s)));
    presenter.onShow(ui::Phase::Did);
    EXPECT_EQ(http.waiting(), QStringList());
}

TEST_F(ProfilePresenterTest, HidingCancelsTheRecordRequestAndTheRefresh)
{
    // One solved puzzle gives the presenter a time to compare, so it has a record to ask for.
    services.storage.saveSolvingTime(3, 60s);
    services.storage.setScanwordStatusComplete(3);
    presenter.onShow(ui::Phase::Did);
    presenter.onShow(ui::Phase::Did);
    // Showing the screen twice must not send the record request twice.
    EXPECT_EQ(http.waiting().size(), 1);

    EXPECT_CALL(view, showButtonsAuthorization(_)).Times(0);
    presenter.onTapLogout(LoginKind::Vk);
    presenter.onTapLogout(LoginKind::Fb);
    // The refresh after a logout is delayed and still pending after 199 ms. Hiding has to stop it,
    // or the buttons would be redrawn on a hidden screen during the next second.
    clock.advance(199ms);
    presenter.onHide(ui::Phase::Will);
    clock.advance(1s);
    EXPECT_EQ(http.waiting(), QStringList());
}

TEST_F(ProfilePresenterTest, ASynchronisationThatOutlastsTheScreenStillFreesTheGame)
{
    // Synchronising needs an account, so the sign-in is given a second to complete first.
    services.gameServices.auth();
    clock.advance(1s);
    presenter.onTapSync();
    EXPECT_TRUE(nativeUi.isActivityIndicatorOn);

    // The screen ends in the middle of the synchronisation. The failures must not reach the view,
    // but they still have to release the activity indicator, which belongs to the whole game and
    // would otherwise block it.
    screen.end();
    EXPECT_CALL(view, showMessageSyncError()).Times(0);
    http.fail(u"get/mark"_qs);
    http.fail(u"get/comment_count"_qs);
    EXPECT_FALSE(nativeUi.isActivityIndicatorOn);
}

TEST(ProfileTimeTexts, LeaveOutTheUnitsThatAreZero)
{
    // Anything below a minute has a phrase of its own. In the last case 25 hours and 61 seconds
    // split into 1 day, 1 hour and 1 minute, and the remaining second is dropped.
    const std::pair<Seconds, const char*> cases[] = {{59s, "только что"},
                                                     {60s, "1 мин. назад"},
                                                     {1h, "1 ч. назад"},
                                                     {24h, "1 д. назад"},
                                                     {25h + 61s, "1 д. 1 ч. 1 мин. назад"}};
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(lastSyncText(elapsed), QString(u"Последний раз: "_qs + QString::fromUtf8(text)));
    // Each number is padded with a space to two places, so the text keeps its width; 100 hours
    // simply take a third place.
    EXPECT_EQ(worldRecordText(0s), u" 0 ч.  0 м.  0 с."_qs);
    EXPECT_EQ(worldRecordText(100h + 59min + 10s), u"100 ч. 59 м. 10 с."_qs);
}

} // namespace
} // namespace kormela::profile
