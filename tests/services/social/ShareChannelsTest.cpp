/*
 * Sends clues and victories through the sharing channels and compares the texts, links and
 * pictures that arrive at the fake clients. The fixture joins the real channel classes to these
 * fakes and starts with VK and Facebook signed in, so posts go out at once. Results are also
 * visible as toasts, as analytics pairs and as counters of the first session. The last two tests
 * turn to the share sheet and the deep links on their own.
 */
#include "services/social/ShareChannels.h"

#include "base/Error.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/social/DeepPost.h"
#include "services/social/Facebook.h"
#include "services/social/ShareContent.h"
#include "services/social/Vkontakte.h"
#include "support/FakeSocial.h"
#include "support/TestPlatform.h"

#include <QUrl>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using enum ShareChannel;
using testing::ElementsAre;
using testing::IsEmpty;

// The ampersand and %1 would break a URL that is not encoded or a text built by repeated arg()
// calls, so they must arrive unchanged.
const HelpParams TEXT_CLUE{u"Зверь & %1"_qs, u"К**"_qs, false};
const HelpParams PICTURE_CLUE{u"1/2/cat.jpg"_qs, u"****"_qs, true};
const QString PICTURE_QUESTION = u"Подскажите, что изображено на картинке?"_qs;

struct ReportedPairs final : AnalyticsAdapter {
    void report(const AnalyticsReport& report) override
    {
        // std::get throws if the report is of another kind, so a test using this adapter fails on
        // anything but an event.
        const auto& event = std::get<AnalyticsEvent>(report);
        pairs << event.params[u"content_type"].toString() + u' ' + event.params[u"item_id"].toString();
    }
    QStringList pairs;
};

struct Sharing : testing::Test, TestPlatform {
    Sharing()
    {
        // Creates the session counters that the shares increase.
        firstSession.init();
        analytics.add(reported);
        // An id and a token stand for a finished sign-in. Without them the posts would wait for a
        // login.
        vkClient.id = u"42"_qs;
        facebookClient.token = u"token"_qs;
    }
    void askEverywhere(const HelpParams& clue)
    {
        for (const ShareChannel channel : {WhatsApp, Vk, ShareChannel::Facebook, Twitter, More})
            channels.askFriends(channel, clue);
    }
    QString whatsAppText() const
    {
        const QString start = u"whatsapp://send?text="_qs;
        const QString url = device.openedUrls.value(0);
        // value(0) gives an empty string when nothing was opened, and the prefix check then fails
        // instead of reading past the end. A raw ampersand or space would mean that the text was
        // not percent-encoded, so this is tested before decoding.
        EXPECT_TRUE(url.startsWith(start) && !url.contains(u'&') && !url.contains(u' ')) << url;
        return QUrl::fromPercentEncoding(url.mid(start.size()).toLatin1());
    }

    FakeVkClient vkClient;
    FakeFacebookClient facebookClient;
    FakeTwitterClient twitter;
    FakeShareSheet sheet;
    Vkontakte vk{vkClient, nativeUi, deployment};
    // The qualification is needed: the using enum above brings in an enumerator called Facebook,
    // which hides the class in this namespace.
    kormela::Facebook facebook{facebookClient};
    ShareContent shareContent{sheet, device, nativeUi};
    ReportedPairs reported;
    Composite analytics{device};
    FirstSession firstSession{files};
    // Members are built in the order of their declaration, so the channels come last, after
    // everything they are given.
    ShareChannels channels{
        {deployment, device, nativeUi, vk, facebook, twitter, shareContent, analytics, firstSession}};
};

TEST_F(Sharing, ATextClueGoesOutWithEachChannelsLinkAndIsCounted)
{
    askEverywhere(TEXT_CLUE);
    const QString plain = u"Зверь & %1 - это?\nСлово: К**\n"_qs;
    // The number of letters is the length of the mask: "К**" gives 3. Only WhatsApp gets this
    // wording, the others share the plain text.
    EXPECT_EQ(whatsAppText(), u"Подскажи \"Зверь & %1\" - это? Слово из 3 букв. Разгадываю сканворд "_qs +
                                  deployment.INSTALL_URL_WHATSAPP);
    EXPECT_THAT(vkClient.sent, ElementsAre(u"wall.post|message="_qs + plain + deployment.INSTALL_URL_VK));
    EXPECT_THAT(facebookClient.links, ElementsAre(FacebookLink{.title = u"Разгадываю Сканворды - Тирвада"_qs,
                                                               .link = deployment.INSTALL_URL_FACEBOOK,
                                                               .description = plain,
                                                               .picture = deployment.SHARE_PICTURE_URL}));
    EXPECT_EQ(twitter.sent.at(0).first, plain + deployment.INSTALL_URL_TWITTER);
    EXPECT_EQ(sheet.shown.at(0).second.message, plain + u"Сканворды: "_qs + deployment.INSTALL_URL);

    // Asking for the same clue on five channels gives one help pair, ahead of the first share, and
    // one share pair for each channel.
    EXPECT_THAT(reported.pairs, ElementsAre(u"help Зверь & %1"_qs, u"share whatsapp"_qs, u"share vkontakte"_qs,
                                            u"share facebook"_qs, u"share twiter"_qs, u"share more"_qs));
    for (const QStringView counter :
         {u"share-whatsapp", u"share-vkontakte", u"share-facebook", u"share-twitter", u"share-more"})
        EXPECT_EQ(firstSession.getSessionLog()[counter].toInt(), 1) << counter.toString();
}

TEST_F(Sharing, APictureClueGoesEverywhereButToFacebook)
{
    askEverywhere(PICTURE_CLUE);
    const File picture{PICTURE_CLUE.question, Folder::Documents};
    // WhatsApp carries text only, so the picture's path stands in for the question, while VK,
    // Twitter and the sheet get the file from the documents folder.
    EXPECT_TRUE(whatsAppText().startsWith(u"Подскажи \"1/2/cat.jpg\" - это? Слово из 4 букв."));
    EXPECT_EQ(vkClient.shared.at(0).text, PICTURE_QUESTION);
    EXPECT_EQ(vkClient.shared.at(0).picture, picture);
    EXPECT_THAT(twitter.sent, ElementsAre(testing::Pair(PICTURE_QUESTION, picture)));
    EXPECT_EQ(sheet.shown.at(0).second.message, PICTURE_QUESTION);
    EXPECT_THAT(sheet.shown.at(0).second.image, ElementsAre(picture));
    EXPECT_THAT(facebookClient.links, IsEmpty());
    // Facebook does not take a picture clue and asks for a text one instead.
    EXPECT_THAT(nativeUi.toasts, ElementsAre(u"Выберите слово с текстовым вопросом"_qs));
}

TEST_F(Sharing, ToastsTellWhatCameOfIt)
{
    device.hasOtherApps = false;
    // An empty clue is refused with a toast before anything is counted.
    channels.askFriends(WhatsApp, {});
    EXPECT_THAT(reported.pairs, IsEmpty());
    channels.askFriends(WhatsApp, TEXT_CLUE);
    // Of the three results only the completed one leads to a toast. A failed or cancelled tweet
    // stays silent.
    for (const ServiceResult& result : {SERVICE_FAILURE, ServiceResult::cancelled(), ServiceResult::completed()}) {
        channels.askFriends(Twitter, TEXT_CLUE);
        twitter.tweets.answer(result);
    }
    EXPECT_THAT(device.openedUrls, IsEmpty());
    EXPECT_THAT(nativeUi.toasts,
                ElementsAre(u"Выберите слово с текстовым вопросом"_qs, u"Whatsapp не установлен "_qs, u"Затвичено"_qs));
}

TEST_F(Sharing, AVictoryIsToldWithTheNameAndTheScore)
{
    for (const ShareChannel channel : {WhatsApp, Vk, ShareChannel::Facebook})
        channels.shareVictory(channel, u"Зима"_qs, 1234);
    const QString story = u"Я разгадал сканворд \"Зима\"! Спасибо всем за подсказки (если таковые были :-)). "
                          u"Мой рейтинг 1234. Другие сканворды здесь "_qs;
    EXPECT_EQ(whatsAppText(), u"Поздравьте меня! "_qs + story + deployment.VICTORY_URL_WHATSAPP);
    EXPECT_THAT(vkClient.sent,
                ElementsAre(u"wall.post|message=Поздравьте меня! "_qs + story + deployment.VICTORY_URL_VK));
    // Facebook gets the congratulation as the name instead of as part of the text, and its link
    // ends in an added slash that the description does not have.
    EXPECT_THAT(facebookClient.links, ElementsAre(FacebookLink{.name = u"Поздравьте меня!"_qs,
                                                               .link = deployment.VICTORY_URL_FACEBOOK + u'/',
                                                               .description = story + deployment.VICTORY_URL_FACEBOOK,
                                                               .picture = deployment.VICTORY_PICTURE_URL}));
}

TEST_F(Sharing, TwitterGetsTheWholeCharactersOfTheNamesFirstTwentyBytes)
{
    // A Cyrillic letter takes two bytes in UTF-8. Ten letters are exactly 20 bytes and stay whole,
    // eleven are 22 and lose the last one. With the leading digit the limit falls inside the tenth
    // letter, so the cut goes back to 19 bytes. The ellipsis is added only after a cut and does
    // not count towards the limit.
    for (const auto& [name, cut] : {std::pair{u"Сканвордик"_qs, u"Сканвордик"_qs},
                                    {u"Сканвордики"_qs, u"Сканвордик…"_qs},
                                    {u"1Сканвордик"_qs, u"1Сканворди…"_qs}}) {
        channels.shareVictory(Twitter, name, 5);
        EXPECT_EQ(twitter.sent.back().first, u"Я разгадал сканворд \""_qs + cut +
                                                 u"\"\nДобился рейтинга: 5\nПопробовать другой сканворд "_qs +
                                                 deployment.VICTORY_URL_TWITTER);
    }
    EXPECT_EQ(twitter.sent.back().second, (File{u"screenshot.jpg"_qs, Folder::Caches}));
}

TEST_F(Sharing, IosAsksForTheServiceAndAlwaysOffersFacebook)
{
    sheet.available = {SharePopup::SinaWeibo};
    // With only SinaWeibo available this call, made before the switch to iOS, shows no sheet, as
    // the empty check below requires.
    shareContent.share({});
    device.details.platform = PlatformKind::Ios;
    shareContent.share({});
    // Facebook is offered although it is not among the available services. The cancel button comes
    // last, so index 2 shows nothing and index 1 picks SinaWeibo.
    EXPECT_THAT(nativeUi.alerts.at(0).buttons, ElementsAre(u"facebook"_qs, u"sinaWeibo"_qs, u"отмена"_qs));
    nativeUi.choose(2);
    EXPECT_TRUE(sheet.shown.empty());

    shareContent.share({});
    nativeUi.choose(1);
    EXPECT_EQ(sheet.shown.at(0).first, SharePopup::SinaWeibo);
}

TEST_F(Sharing, DeepLinksTakeTheirValuesLiterally)
{
    DeepPost deepPost(device, nativeUi);
    // The value contains %1 and {x}, and x is itself a parameter. Neither may be replaced inside a
    // value that was already inserted.
    deepPost.post(u"viber"_qs, {{u"url"_qs, u"100%1 {x}"_qs}, {u"x"_qs, u"no"_qs}});
    // An unknown application name is an error for the caller, whereas a known one that is not
    // installed only leads to an alert.
    EXPECT_THROW(deepPost.post(u"other"_qs, {}), Error);
    device.hasOtherApps = false;
    deepPost.post(u"whatsapp"_qs, {});
    EXPECT_THAT(device.openedUrls, ElementsAre(u"viber://forward?text=100%1 {x}"_qs));
    EXPECT_THAT(nativeUi.alerts,
                ElementsAre(Alert{u"Упс..."_qs, u"Выбранное приложение не установлено на устройстве."_qs, {u"OK"_qs}}));
}

} // namespace
} // namespace kormela
