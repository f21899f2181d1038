#include "fixtures/PuzzleGame.h"
#include "fixtures/SocialGame.h"
#include "kit/routes/SocialRoutes.h"
#include "platform/ScreenGeometry.h"

#include <QUrl>

#include <gmock/gmock.h>

namespace kormela {
namespace {

using testing::Contains;
using testing::Not;

const QString VK = u"vk"_qs;
const QString INVITE = u"Пригласить"_qs;
const QJsonObject SIGNED_IN{{u"signedIn"_qs, true}};

struct Friends : testing::Test {
    void startWith(QJsonObject vk)
    {
        vk.insert(u"signedIn", true);
        setStandIn(game, VK, vk);
        game.configure({{u"tutorial"_qs, 2}});
        game.start();
        game->wait(2s);
        game->takeToasts();
    }

    void open(ui::Route<> route = routes::friendsList, Milliseconds wait = 100ms)
    {
        game.services().navigator.showOverlay(route);
        game->wait(wait);
    }

    // Reads the config file, not the running game, so a hint that was given but not saved is not
    // counted.
    int storedHints() { return json::decode(game.files().readFile({CONFIG_NAME}))[u"hints"][u"count"].toInt(); }

    Game game;
};

TEST_F(Friends, AnInvitationGivesOneHintAndPicturesComeOneByOne)
{
    startWith({{u"friends"_qs, 5000}});
    game.services().navigator.hideOverlay();
    game->wait(5s);
    const auto textsAtHome = game->texts().size();
    // The wait is part of the check: 900 ms let the second picture arrive but not the third.
    open(routes::friendsList, 900ms);
    EXPECT_TRUE(game->seesImage(u"2002.png"_qs));
    EXPECT_FALSE(game->seesImage(u"2003.png"_qs));

    const auto buttons = countTexts(game, INVITE);
    const std::vector<Sighting> texts = game->texts();
    game->tap(std::ranges::find(texts, INVITE, &Sighting::name)->center);
    game->wait(100ms);
    EXPECT_EQ(game->takeToasts(), QStringList{u"+1 подсказка"_qs});
    EXPECT_EQ(storedHints(), 21);
    EXPECT_EQ(takePosts(game).at(0)[u"user_id"], u"2001"_qs);
    EXPECT_EQ(game.server->query("SELECT * FROM hint_log WHERE type = 'vk_invite'").size(), 1);

    // Rows that scroll out of sight and back keep their pictures, and the invited one stays without a button.
    game->turnWheel(ScreenGeometry::center, -10000);
    game->wait(1s);
    game->tapText(INVITE);
    game->wait(100ms);
    // Ids run on from 2001, so the last of 5000 friends is 2001 + 4999 = 7000, and the wheel must
    // have reached the end.
    EXPECT_EQ(takePosts(game).at(0)[u"user_id"], u"7000"_qs);
    game->turnWheel(ScreenGeometry::center, 10000);
    game->wait(2s);
    // The top rows are in view again, as when `buttons` was counted. Of these only friend 2001 was
    // invited, so one button is missing; the row of 7000 is out of sight.
    EXPECT_EQ(countTexts(game, INVITE), buttons - 1);
    EXPECT_TRUE(game->seesImage(u"2001.png"_qs));
    game.shot(u"friends"_qs);

    game->tapImage(u"Images/back-default.png"_qs);
    // Listed right after the tap on the back button and compared 2 s later: closing the list must
    // stop the downloads, which would otherwise go on through the 5000 friends.
    const QStringList pictures = game.files().listFiles({{}, Folder::Temporary});
    game->wait(2s);
    EXPECT_EQ(game->overlay(), QString());
    EXPECT_EQ(game->texts().size(), textsAtHome);
    EXPECT_EQ(game.files().listFiles({{}, Folder::Temporary}), pictures);
    open();
    // Only 100 ms after reopening, too little to fetch seven pictures one by one, so this one has
    // to come from those fetched before.
    EXPECT_TRUE(game->seesImage(u"2007.png"_qs));
}

TEST_F(Friends, AFailureOfVkGivesOnlyItsToast)
{
    startWith(failing(u"apps.sendRequest"_qs));
    open();
    choose(game, INVITE);
    EXPECT_EQ(game->takeToasts(), QStringList{u"К сожалению, не удалось пригласить друга."_qs});
    // One fewer would mean that the failed invitation was treated as sent.
    EXPECT_EQ(countTexts(game, INVITE), 6);
    EXPECT_EQ(storedHints(), 20);

    startWith(failing(u"apps.getFriendsList"_qs));
    open();
    EXPECT_EQ(game->takeToasts(), QStringList{u"К сожалению, не удалось получить список друзей."_qs});
    game->tapImage(u"Images/back-default.png"_qs);
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString());
}

TEST_F(Friends, TheOlderListInvitesWithoutAHint)
{
    startWith({{u"friends"_qs, 2}});
    // The list is reopened for each id. It offers 2002 first and must go on to 2001 once 2002 is
    // invited, so the order here matters.
    for (const QString& id : {u"2002"_qs, u"2001"_qs}) {
        open(routes::friendsListVK, 1s);
        EXPECT_TRUE(game->seesImage(id + u".png"_qs));
        game.shot(u"friends-older-"_qs + id);
        choose(game, INVITE);
        EXPECT_EQ(takePosts(game).at(0)[u"user_id"], id);
        game->tapImage(u"Images/button_close.png"_qs);
        game->wait(1s);
        EXPECT_EQ(game->overlay(), QString());
    }
    EXPECT_EQ(storedHints(), 20);
    const Alert allInvited(u"Приглашение друга"_qs, u"Вы пригласили всех друзей."_qs, {u"Ок"_qs});
    open(routes::friendsListVK);
    EXPECT_EQ(game->overlay(), QString());
    EXPECT_EQ(game->alert(), allInvited);

    // A list that cannot be had ends the same way, after the toast of VK.
    startWith(failing(u"apps.getFriendsList"_qs));
    open(routes::friendsListVK);
    EXPECT_EQ(game->takeToasts(), QStringList{u"К сожалению, не удалось получить список друзей."_qs});
    EXPECT_EQ(game->overlay(), QString());
    EXPECT_EQ(game->alert(), allInvited);
}

struct Sharing : testing::Test {
    Sharing()
    {
        for (const QString& service : {VK, u"facebook"_qs, u"twitter"_qs})
            setStandIn(game, service, SIGNED_IN);
    }

    /// Taps the channel's button and confirms its dialog, if it has one. Answers what was posted.
    QJsonObject send(const char* channel)
    {
        // Drops older toasts, so that those taken after this call come from this send.
        game->takeToasts();
        // The channel is the word in the button's image name, hence "twiter", which differs from
        // the service's name.
        game->tapImage(u"Images/button_%1-default.png"_qs.arg(QLatin1String(channel)));
        game->wait(1s);
        if (game->alert())
            choose(game, u"Отправить"_qs);
        const auto posts = takePosts(game);
        // No post at all is allowed, since a failing service leaves none; the answer is then an
        // empty object.
        EXPECT_LE(posts.size(), 1U);
        return posts.empty() ? QJsonObject() : posts.front();
    }

    // Opens the help overlay anew for each channel, because sending closes it. That is checked
    // even when nothing gets posted.
    QJsonObject ask(const char* channel, const HelpParams& clue)
    {
        game.services().navigator.showOverlay(routes::help, clue, ui::fade());
        game->wait(1s);
        QJsonObject post = send(channel);
        EXPECT_EQ(game->overlay(), QString());
        return post;
    }

    QString lastWhatsAppText()
    {
        // With no address opened the index is -1, for which `value` gives an empty string, so the
        // check below fails without a crash.
        const QString url = game->openedUrls().value(game->openedUrls().size() - 1);
        EXPECT_TRUE(url.startsWith(u"whatsapp://send?text="));
        // Cuts at the first `=` before decoding, so that signs encoded in the text cannot be
        // mistaken for parts of the address.
        return QUrl::fromPercentEncoding(url.section(u'=', 1).toLatin1());
    }

    PuzzleGame game;
};

TEST_F(Sharing, ThePuzzleScreenAsksAboutTheSelectedClue)
{
    game.startAt(PUZZLE_7_BY_9_WITH_PICTURE);
    const Question& clue = *game.clues().front();
    game.tap(clue);
    game->wait(1s);
    if (!game->seesImage(u"Images/share-default.png"_qs)) {
        game->tapImage(u"Images/menuBar_back.png"_qs);
        game->wait(1s);
    }
    game->tapImage(u"Images/share-default.png"_qs);
    game->wait(1s);
    // One star for each letter cell, so a word of four letters gives ****.
    const QString mask(std::ssize(clue.getLettersCells()), u'*');
    EXPECT_THAT(send("vk")[u"message"].toString().toStdString(),
                testing::HasSubstr(" - это?\nСлово: " + mask.toStdString() + "\n"));
}

TEST_F(Sharing, ATextClueGoesOutWithItsMaskAndEachChannelsLink)
{
    game.startAt(PUZZLE_7_BY_9_WITH_PICTURE);
    const HelpParams clue{u"Зверь & «птица»"_qs, u"К**"_qs};
    const QString plain = u"Зверь & «птица» - это?\nСлово: К**\n"_qs;
    const QString install = u"https://kormela.invalid/install"_qs;

    game.services().navigator.showOverlay(routes::help, clue);
    EXPECT_TRUE(game->seesText(plain));
    game.shot(u"help-text"_qs);
    game->tapImage(u"Images/button_close.png"_qs);
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString());

    EXPECT_EQ(ask("vk", clue)[u"message"], QString(plain + install + u"/vk"_qs));
    EXPECT_EQ(game->takeToasts(), QStringList{u"Помещено на стену ВКонтакте."_qs});
    EXPECT_EQ(ask("twiter", clue)[u"status"], QString(plain + install + u"/twitter"_qs));
    EXPECT_EQ(game->takeToasts(), QStringList{u"Затвичено"_qs});
    EXPECT_EQ(ask("more", clue)[u"message"], QString(plain + u"Сканворды: "_qs + install));
    const QJsonObject link = ask("facebook", clue);
    EXPECT_EQ(link[u"title"], u"Разгадываю Сканворды - Тирвада"_qs);
    EXPECT_EQ(link[u"description"], plain);
    EXPECT_EQ(link[u"link"], QString(install + u"/facebook"_qs));
    ask("whatsapp", clue);
    // The mask К** has three characters, hence the 3. The `&` and the quotes show that the text
    // survives encoding.
    EXPECT_EQ(lastWhatsAppText(),
              u"Подскажи \"Зверь & «птица»\" - это? Слово из 3 букв. Разгадываю сканворд %1/whatsapp"_qs.arg(install));

    // The account stays signed in, so it is the tweet itself that fails and not the login.
    setStandIn(game, u"twitter"_qs, failing(u"tweet"_qs, SIGNED_IN));
    game.startAt(PUZZLE_7_BY_9_WITH_PICTURE);
    EXPECT_EQ(ask("twiter", clue), QJsonObject());
    EXPECT_THAT(game->takeToasts(), Not(Contains(u"Затвичено"_qs)));
}

TEST_F(Sharing, APictureClueGoesOutAsItsPicture)
{
    game.startAt(PUZZLE_7_BY_9_WITH_PICTURE);
    const File folder{game.services().storage.getScanwordPath(PUZZLE_7_BY_9_WITH_PICTURE).value()};
    const File picture = folder / game.files().listFiles(folder).filter(u".jp"_qs).at(0);
    const HelpParams clue{picture.name, u"****"_qs, true};
    const QString question = u"Подскажите, что изображено на картинке?"_qs;
    const QString path = game.files().pathForFile(picture).value();

    game.services().navigator.showOverlay(routes::help, clue);
    game.shot(u"help-picture"_qs);

    const QJsonObject vk = ask("vk", clue);
    EXPECT_EQ(vk[u"text"], question);
    EXPECT_EQ(vk[u"picture"], path);
    const QJsonObject tweet = ask("twiter", clue);
    EXPECT_EQ(tweet[u"status"], question);
    EXPECT_EQ(tweet[u"picture"], path);
    const QJsonObject more = ask("more", clue);
    EXPECT_EQ(more[u"message"], question);
    EXPECT_EQ(more[u"image"], QJsonArray{path});
    // A picture clue is refused here with a toast and no post, yet the overlay still closes, as
    // `ask` checks.
    EXPECT_EQ(ask("facebook", clue), QJsonObject());
    EXPECT_EQ(game->takeToasts(), QStringList{u"Выберите слово с текстовым вопросом"_qs});
    ask("whatsapp", clue);
    // The picture's file name takes the place of the clue's text, and the four stars of the mask
    // give the 4.
    EXPECT_TRUE(lastWhatsAppText().startsWith(u"Подскажи \"%1\" - это? Слово из 4 букв."_qs.arg(picture.name)));

    // This picture is not in the puzzle's folder, so its own base goes along and the path must be
    // built from that.
    const File shipped = resource(u"Images/cover.png"_qs);
    EXPECT_EQ(ask("vk", {shipped.name, u"*"_qs, true, shipped.base})[u"picture"],
              game.files().pathForFile(shipped).value());
}

TEST_F(Sharing, AVictoryGoesOutWithThePuzzlesNameAndTheScore)
{
    game.startAt(PUZZLE_7_BY_9_WITH_PICTURE);
    game.services().config.addScore(57);
    game.services().catalog.execute(u"UPDATE scanword SET name = 'Я и длинное имя' WHERE id = 7"_qs);
    game.services().navigator.showOverlay(routes::share, {7});
    game.shot(u"victory"_qs);

    const QString link = u"https://kormela.invalid/victory/"_qs;
    const QString story =
        u"Я разгадал сканворд \"Я и длинное имя\"! Спасибо всем за подсказки (если таковые были :-)). "
        "Мой рейтинг 57. Другие сканворды здесь "_qs +
        link;
    // Unlike the help overlay, this one stays open after a send, so it is shown once for the four
    // channels.
    EXPECT_EQ(send("vk")[u"message"], QString(u"Поздравьте меня! "_qs + story + u"vk"_qs));
    EXPECT_EQ(send("facebook")[u"description"], QString(story + u"facebook"_qs));
    // For a tweet the name of 15 characters is cut to 11 and an ellipsis; the other channels keep
    // it whole.
    EXPECT_EQ(send("twiter")[u"status"],
              QString(u"Я разгадал сканворд \"Я и длинное…\"\nДобился рейтинга: 57\nПопробовать другой сканворд "_qs +
                      link + u"twitter"_qs));
    send("whatsapp");
    EXPECT_EQ(lastWhatsAppText(), QString(u"Поздравьте меня! "_qs + story + u"whatsapp"_qs));

    game->tapImage(u"Images/button_close.png"_qs);
    game->wait(1s);
    EXPECT_EQ(game->scene(), u"home"_qs);
}

} // namespace
} // namespace kormela
