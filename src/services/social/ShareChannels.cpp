/*
 * Routes a request for help or a victory message to one of five channels. `askFriends` records the
 * choice, then goes either to `sendPicture` or, with a text from `messages_`, to `send`;
 * `shareVictory` skips the recording. Both end in the service that belongs to the channel. The
 * message is a variant whose alternative depends on the channel, so the text builder and `send`
 * have to agree on it.
 */
#include "services/social/ShareChannels.h"

#include "platform/Device.h"
#include "platform/NativeUi.h"
#include "platform/TwitterClient.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/social/DeepPost.h"
#include "services/social/Facebook.h"
#include "services/social/ShareContent.h"
#include "services/social/Vkontakte.h"

#include <QUrl>

#include <map>

namespace kormela {
namespace {

const QString PICTURE_QUESTION = u"Подскажите, что изображено на картинке?"_qs;
const QString WHATSAPP_SCHEME = u"whatsapp"_qs;
// A victory tweet attaches this file by name; nothing in this class creates it.
const File VICTORY_PICTURE{u"screenshot.jpg"_qs, Folder::Caches};

struct ChannelNames {
    QString analyticsItem;
    QString sessionCounter;
};

// `report` looks channels up with `at`, which throws for a missing key, so a new channel needs an
// entry here.
const std::map<ShareChannel, ChannelNames> CHANNEL_NAMES{
    {ShareChannel::WhatsApp, {u"whatsapp"_qs, u"share-whatsapp"_qs}},
    {ShareChannel::Vk, {u"vkontakte"_qs, u"share-vkontakte"_qs}},
    {ShareChannel::Facebook, {u"facebook"_qs, u"share-facebook"_qs}},
    {ShareChannel::Twitter, {u"twiter"_qs, u"share-twitter"_qs}},
    {ShareChannel::More, {u"more"_qs, u"share-more"_qs}},
};

} // namespace

// The collaborators are held by reference, so the objects behind them have to outlive this one.
ShareChannels::ShareChannels(const Collaborators& collaborators)
    : with_(collaborators), messages_(collaborators.deployment)
{}

void ShareChannels::askFriends(ShareChannel channel, const HelpParams& clue)
{
    // Returns before `report`, so an attempt without a question is not counted as a share.
    if (channel == ShareChannel::WhatsApp && clue.question.isEmpty()) {
        askForTextClue();
        return;
    }
    report(channel, clue);
    // A deep link carries no picture, so WhatsApp gets the picture's path as the question.
    if (clue.isImage && channel != ShareChannel::WhatsApp)
        sendPicture(channel, {clue.question, clue.systemDirectory});
    else
        send(channel, messages_.getMessage(channel, clue.question, clue.answerEncrypted).message);
}

void ShareChannels::shareVictory(ShareChannel channel, const QString& puzzleName, qint64 score)
{
    const ShareMessage message = messages_.getVictoryMessage(channel, puzzleName, score);
    // Twitter leaves the common path because its victory message goes out together with a picture.
    if (channel == ShareChannel::Twitter)
        tweet(std::get<QString>(message), VICTORY_PICTURE);
    else
        send(channel, message);
}

void ShareChannels::report(ShareChannel channel, const HelpParams& clue)
{
    // WhatsApp gets this additional event with the question itself; the two calls below run for
    // each channel.
    if (channel == ShareChannel::WhatsApp)
        with_.analytics.share(u"help"_qs, clue.question);
    const ChannelNames& names = CHANNEL_NAMES.at(channel);
    with_.analytics.selectContent(u"share"_qs, names.analyticsItem);
    with_.firstSession.incParam(names.sessionCounter, 1);
}

// Facebook has no branch of its own and ends in the request for a text clue. `askFriends` keeps
// WhatsApp away from here.
void ShareChannels::sendPicture(ShareChannel channel, const File& picture)
{
    if (channel == ShareChannel::Vk)
        with_.vk.share({.text = PICTURE_QUESTION, .filename = picture.name, .baseDir = picture.base});
    else if (channel == ShareChannel::Twitter)
        tweet(PICTURE_QUESTION, picture);
    else if (channel == ShareChannel::More)
        with_.shareContent.share({.message = PICTURE_QUESTION, .image = {picture}});
    else
        askForTextClue();
}

// `std::get` throws when the variant holds the other alternative: Facebook needs a `FacebookLink`,
// the other channels a `QString`.
void ShareChannels::send(ShareChannel channel, const ShareMessage& message)
{
    switch (channel) {
    case ShareChannel::WhatsApp:
        sendToWhatsApp(std::get<QString>(message));
        break;
    case ShareChannel::Vk:
        with_.vk.post(std::get<QString>(message));
        break;
    case ShareChannel::Facebook:
        with_.facebook.post(std::get<FacebookLink>(message));
        break;
    case ShareChannel::Twitter:
        tweet(std::get<QString>(message), std::nullopt);
        break;
    case ShareChannel::More:
        with_.shareContent.share({.message = std::get<QString>(message)});
        break;
    }
}

void ShareChannels::sendToWhatsApp(const QString& text)
{
    // Checked up front so that a missing app gives a toast and no link is opened.
    if (!existsApp(with_.device, u"com.whatsapp"_qs, WHATSAPP_SCHEME)) {
        with_.nativeUi.showToast(u"Whatsapp не установлен "_qs, ToastDuration::Long);
        return;
    }
    // `DeepPost::link` inserts values unescaped. Without this step an "&" in the text would end
    // the parameter; "a&b" becomes "a%26b". The encoded bytes are plain ASCII, so reading them as
    // Latin-1 loses nothing.
    const QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(text));
    with_.device.openUrl(DeepPost::link(WHATSAPP_SCHEME, {{u"url"_qs, escaped}}));
}

void ShareChannels::tweet(const QString& status, const std::optional<File>& picture)
{
    with_.twitter.tweet(lifetime_, status, picture, [this](const ServiceResult& result) {
        // A tweet that does not complete shows no toast from here.
        if (result.isCompleted())
            with_.nativeUi.showToast(u"Затвичено"_qs);
    });
}

void ShareChannels::askForTextClue()
{
    with_.nativeUi.showToast(u"Выберите слово с текстовым вопросом"_qs, ToastDuration::Long);
}

} // namespace kormela
