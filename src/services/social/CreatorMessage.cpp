/*
 * Builds the messages for asking about a clue and for telling of a victory, in a form suited to
 * each channel. Both methods switch on the channel and take links and pictures from the
 * deployment. `getMessage` starts from `getPlainText` and also returns that text unchanged beside
 * the message. `More` leaves the switch and gets the general text after it.
 */
#include "services/social/CreatorMessage.h"

#include "base/Deployment.h"

namespace kormela {
namespace {

constexpr qsizetype TWITTER_NAME_BYTES = 20;

/// The name cut to the characters that fit whole into the limit, counted in UTF-8.
QString twitterName(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() <= TWITTER_NAME_BYTES)
        return name;
    // In UTF-8 the bytes of a character after its first have the form 10xxxxxx, which the mask
    // 0xC0 reduces to 0x80.
    const auto isInsideCharacter = [&](qsizetype at) { return (static_cast<uchar>(bytes[at]) & 0xC0U) == 0x80U; };
    // `end` is the first byte to be cut off, and it moves back to the start of a character that
    // the limit would split. Eleven Cyrillic letters take 22 bytes; byte 20 begins the eleventh,
    // so ten remain. A digit and ten such letters take 21 bytes; byte 20 is the second half of the
    // last letter, so `end` becomes 19 and the digit and nine letters remain. The ellipsis comes
    // on top of the limit.
    qsizetype end = TWITTER_NAME_BYTES;
    while (isInsideCharacter(end))
        --end;
    return QString::fromUtf8(bytes.first(end)) + u'…';
}

} // namespace

QString CreatorMessage::getPlainText(const QString& question, const QString& mask)
{
    // Each part ends with a line break, so a link added after the text starts on a line of its
    // own.
    QString text;
    if (!question.isEmpty())
        text += question + u" - это?\n"_qs;
    if (!mask.isEmpty())
        text += u"Слово: "_qs + mask + u'\n';
    return text;
}

CreatorMessage::Result CreatorMessage::getMessage(ShareChannel channel, const QString& question,
                                                  const QString& mask) const
{
    const QString plain = getPlainText(question, mask);
    switch (channel) {
    case ShareChannel::Twitter:
        return {plain + deployment_.INSTALL_URL_TWITTER, plain};
    case ShareChannel::Vk:
        return {plain + deployment_.INSTALL_URL_VK, plain};
    case ShareChannel::Facebook:
        return {FacebookLink{.title = u"Разгадываю Сканворды - Тирвада"_qs,
                             .link = deployment_.INSTALL_URL_FACEBOOK,
                             .description = plain,
                             .picture = deployment_.SHARE_PICTURE_URL},
                plain};
    case ShareChannel::WhatsApp:
        // The length is counted in code points, so a character that takes two UTF-16 units counts
        // as one letter. A mask of four signs gives "4".
        return {u"Подскажи \"%1\" - это? Слово из %2 букв. Разгадываю сканворд %3"_qs.arg(
                    question, QString::number(mask.toUcs4().size()), deployment_.INSTALL_URL_WHATSAPP),
                plain};
    case ShareChannel::More:
        break;
    }
    return {plain + u"Сканворды: "_qs + deployment_.INSTALL_URL, plain};
}

ShareMessage CreatorMessage::getVictoryMessage(ShareChannel channel, const QString& puzzleName, qint64 score) const
{
    const QString greeting = u"Поздравьте меня!"_qs;
    const auto story = [&](const QString& link) {
        // The values are filled in by one call of `arg`, so a puzzle name that contains `%2` is
        // kept as it is.
        return u"Я разгадал сканворд \"%1\"! Спасибо всем за подсказки (если таковые были :-)). Мой рейтинг %2. "
               u"Другие сканворды здесь %3"_qs.arg(puzzleName, QString::number(score), link);
    };
    switch (channel) {
    case ShareChannel::Twitter:
        // Only this text shortens the name; the other channels get it whole.
        return u"Я разгадал сканворд \"%1\"\nДобился рейтинга: %2\nПопробовать другой сканворд %3"_qs.arg(
            twitterName(puzzleName), QString::number(score), deployment_.VICTORY_URL_TWITTER);
    case ShareChannel::Vk:
        return greeting + u' ' + story(deployment_.VICTORY_URL_VK);
    case ShareChannel::Facebook:
        return FacebookLink{.name = greeting,
                            .link = deployment_.VICTORY_URL_FACEBOOK + u'/',
                            .description = story(deployment_.VICTORY_URL_FACEBOOK),
                            .picture = deployment_.VICTORY_PICTURE_URL};
    case ShareChannel::WhatsApp:
        return greeting + u' ' + story(deployment_.VICTORY_URL_WHATSAPP);
    case ShareChannel::More:
        break;
    }
    return greeting + u' ' + story(deployment_.INSTALL_URL);
}

} // namespace kormela
