/*
 * Tests the logic behind the friends list without its window: the fixture itself is the view and
 * records what the presenter tells it. Friends, invitations and pictures arrive only when the fake
 * clock or network moves, so a test can hide or end the screen while an answer is on its way.
 */
#include "screens/friends/FriendsListPresenter.h"

#include "fixtures/TestServices.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kormela::friends {
namespace {

struct FriendsListPresenterTest : testing::Test, TestServices, IView {
    // The presenter is already built here, as fields come before the constructor body. Signing in
    // first gives it friends to list, and button 0 is the reply to the dialogs that follow.
    FriendsListPresenterTest()
    {
        services.vk.login();
        nativeUi.choose(0);
        presenter.init({*this, screen});
    }

    void updateFriendsList(const std::vector<FriendItem>& items) override { rows = items.size(); }
    void updateAvatar(const QString& friendId, const File&) override { pictured << friendId; }
    void removeInviteButton(const QString& friendId) override { invited << friendId; }

    std::size_t rows = 0;
    QStringList pictured;
    QStringList invited;
    Lifetime screen;
    FriendPictures::Collaborators forPictures{services.vk, http, clock, files};
    // Stands last because it takes `forPictures` and is given `screen`; being destroyed first, it
    // never outlives them.
    FriendsListPresenter presenter{
        {navigator, nativeUi, services.vk, services.config, services.serverLog, services.analytics}, forPictures};
};

TEST_F(FriendsListPresenterTest, TheIndicatorNeverOutstaysTheWait)
{
    presenter.show(ui::Phase::Will);
    presenter.show(ui::Phase::Did);
    EXPECT_TRUE(nativeUi.isActivityIndicatorOn);
    // Hiding before the answer must switch the indicator off and drop the list, so the rows stay
    // at 0.
    presenter.hide(ui::Phase::Will);
    clock.advance(1s);
    EXPECT_FALSE(nativeUi.isActivityIndicatorOn);
    EXPECT_EQ(rows, 0U);

    presenter.show(ui::Phase::Will);
    // This time the friends arrive between the two phases, so the indicator has no reason to
    // appear and the rows are there at once.
    clock.advance(300ms);
    presenter.show(ui::Phase::Did);
    EXPECT_FALSE(nativeUi.isActivityIndicatorOn);
    EXPECT_EQ(rows, 6U);
}

TEST_F(FriendsListPresenterTest, AnInvitationAcceptedAfterTheOverlayIsGoneStillGivesItsHint)
{
    presenter.onInvite(u"2001"_qs);
    presenter.hide(ui::Phase::Will);
    screen.end();
    clock.advance(1s);
    // The count starts at 20, so 21 means the hint was given. The button stays as it is, because
    // its screen has ended.
    EXPECT_EQ(services.config.getHints(), 21);
    EXPECT_EQ(invited, QStringList());
}

TEST_F(FriendsListPresenterTest, TapsThatOutrunTheAnswerGiveOneHintPerFriend)
{
    for (const QString& id : {u"2001"_qs, u"2001"_qs, u"2002"_qs})
        presenter.onInvite(id);
    clock.advance(1s);
    // Three taps on two friends raise 20 to 22, not to 23.
    EXPECT_EQ(services.config.getHints(), 22);
}

TEST_F(FriendsListPresenterTest, PicturesGoOnPastAFailureAndAnIdThatIsNoFileName)
{
    files.saveToFile({u"3.png"_qs, Folder::Temporary}, "here already");
    FriendPictures pictures(forPictures);
    // The first id would lead out of the folder and is passed over. The third has its file on
    // disk, so it is reported without a request, and only 2 and 4 are sent.
    pictures.start({{u"../documents/x"_qs}, {u"2"_qs}, {u"3"_qs}, {u"4"_qs}},
                   [this](const QString& id, const File& file) { updateAvatar(id, file); });
    clock.advance(349ms);
    EXPECT_TRUE(http.sent.empty());
    clock.advance(1s);
    http.fail(u"vk/2"_qs);
    clock.advance(1s);
    http.answer(u"vk/4"_qs, "picture");
    EXPECT_EQ(pictured, QStringList({u"3"_qs, u"4"_qs}));
    EXPECT_EQ(http.sent.size(), 2U);
}

} // namespace
} // namespace kormela::friends
