/*
 * Turns what the player does into reports and hands them to report(), which a derived class
 * supplies. Most operations build a JSON record with the small helpers below and pass it to
 * event(), together with up to three values for the web hit. A few call report() themselves,
 * because they need another web category, no web hit at all, or another kind of report. Nothing is
 * stored between calls, so the operations depend on no order among themselves.
 */
#include "services/analytics/UsageAnalytics.h"

#include "base/Error.h"
#include "services/analytics/FirstSession.h"

// The services' dashboards know some keys and categories by odd spellings, such as "item_categoty" and "campaing".

namespace kormela {
namespace {

// Takes `extra` by value, so the caller's record stays as it was. The own members go in second
// because insert() replaces a value under the same key: {"value": 1, "coupon": "A"} merged with
// {"value": 5} gives {"value": 5, "coupon": "A"}.
QJsonObject merged(QJsonObject extra, const QJsonObject& own)
{
    for (auto member = own.begin(); member != own.end(); ++member)
        extra.insert(member.key(), member.value());
    return extra;
}

/// An undefined value leaves its key out of a record.
template <class T>
QJsonValue given(const std::optional<T>& value)
{
    // The type has to be spelled out, since a default QJsonValue is null, and a null would be
    // stored under its key. QJsonObject drops a key whose value is undefined.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Undefined);
}

// Without a quantity the own record has no such key, so there is nothing to win over `extra`: a
// "quantity" of 3 given there stays in the result.
QJsonObject item(const QString& id, const QString& name, const QString& category, std::optional<int> quantity,
                 const QJsonObject& extra)
{
    return merged(extra,
                  {{"item_id", id}, {"item_name", name}, {"item_categoty", category}, {"quantity", given(quantity)}});
}

// Callers may use `extra` for an optional key of their own, as purchaseRefund() does with the
// transaction id.
QJsonObject price(double value, const QString& currency, const QJsonObject& extra = {})
{
    return merged(extra, {{"value", value}, {"currency", currency}});
}

// Shared by checkoutProgress() and setCheckoutOption(), so a change of keys here alters both
// events.
QJsonObject checkout(const QString& step, const QString& option)
{
    return {{"checkout_step", step}, {"checkout_option", option}};
}

// Shared by selectContent() and share(), whose records differ only in the event that carries them.
QJsonObject content(const QString& type, const QString& itemId)
{
    return {{"content_type", type}, {"item_id", itemId}};
}

} // namespace

// The name serves twice, as the event's name and as the category of the web hit. Operations whose
// category is spelled differently have to build their AnalyticsEvent themselves. A web value that
// the caller omits arrives as null, whereas one made by given() from an empty optional arrives as
// undefined.
void UsageAnalytics::event(const QString& name, const QJsonObject& params, const QJsonValue& action,
                           const QJsonValue& label, const QJsonValue& value)
{
    report(AnalyticsEvent{name, params, WebHit{name, action, label, value}});
}

void UsageAnalytics::logEvent(const QString& name, const QJsonObject& params)
{
    // Only the name and the record are passed on, so the web hit has a category and three null
    // values, whatever `params` holds.
    event(name, params);
}

void UsageAnalytics::logFirstSession(const FirstSession& session)
{
    const QString name = session.isFirstSession() ? u"first_session"_qs : u"session"_qs;
    // The empty optional means that this event has no web hit. The name and the log are both
    // obtained before report() is called, so an exception from the session leaves nothing
    // reported.
    report(AnalyticsEvent{name, session.getSessionLog(), std::nullopt});
}

void UsageAnalytics::setUserProperties(const QString& name, const QString& value)
{
    report(UserProperty{name, value});
}

void UsageAnalytics::addPaymentInfo()
{
    event(u"add_payment_info"_qs);
}

void UsageAnalytics::addToCart(const QString& itemId, const QString& itemName, const QString& itemCategory,
                               int quantity, const QJsonObject& extra)
{
    // The category, the name and the quantity are sent twice, once in the record and once as
    // action, label and value of the web hit. `extra` reaches only the record.
    event(u"add_to_cart"_qs, item(itemId, itemName, itemCategory, quantity, extra), itemCategory, itemName, quantity);
}

void UsageAnalytics::addToWishlist(const QString& itemId, const QString& itemName, const QString& itemCategory,
                                   int quantity, const QJsonObject& extra)
{
    event(u"add_to_wishlist"_qs, item(itemId, itemName, itemCategory, quantity, extra), itemCategory, itemName,
          quantity);
}

void UsageAnalytics::appOpen()
{
    event(u"app_open"_qs);
}

void UsageAnalytics::beginCheckout(double value, const QString& currency, const QJsonObject& extra)
{
    // The web hit has the currency as its action and the amount as its label, so its third value
    // stays null.
    event(u"begin_checkout"_qs, price(value, currency, extra), currency, value);
}

void UsageAnalytics::campaignDetails(const QString& source, const QString& medium, const QString& campaign,
                                     const QJsonObject& extra)
{
    // The source goes into the record only; the web hit gets the campaign and the medium.
    event(u"campaign_details"_qs, merged(extra, {{"source", source}, {"medium", medium}, {"campaing", campaign}}),
          campaign, medium);
}

void UsageAnalytics::checkoutProgress(const QString& step, const QString& option)
{
    event(u"checkout_progress"_qs, checkout(step, option), step, option);
}

void UsageAnalytics::earnVirtualCurrency(const QString& currencyName, double value)
{
    event(u"earn_virtual_currency"_qs, {{"virtual_currency_name", currencyName}, {"value", value}}, currencyName,
          value);
}

void UsageAnalytics::ecommercePurchase(double value, const QString& currency, const QJsonObject& extra)
{
    // Bypasses event() because the web category is written "ecommercePurchase" while the event is
    // named "ecommerce_purchase". Going through event() would change the category.
    report(AnalyticsEvent{u"ecommerce_purchase"_qs, price(value, currency, extra),
                          WebHit{u"ecommercePurchase"_qs, currency, value, {}}});
}

void UsageAnalytics::generateLead(double value, const QString& currency)
{
    event(u"generate_lead"_qs, price(value, currency), currency, value);
}

void UsageAnalytics::joinGroup(const QString& groupId)
{
    event(u"join_group"_qs, {{"group_id", groupId}}, groupId);
}

void UsageAnalytics::levelUp(int level, const std::optional<QString>& character)
{
    // levelUp(7) without a character gives the record {"level": 7} and a web hit with an undefined
    // action and 7 as its label. The level keeps its place and does not move up.
    event(u"level_up"_qs, {{"level", level}, {"character", given(character)}}, given(character), level);
}

void UsageAnalytics::login()
{
    event(u"login"_qs);
}

void UsageAnalytics::postScore(qint64 score, std::optional<int> level, const std::optional<QString>& character)
{
    // The three web values have fixed places. With neither level nor character, the action and the
    // label are undefined and the score is still the third value.
    event(u"post_score"_qs, {{"score", score}, {"level", given(level)}, {"character", given(character)}},
          given(character), given(level), score);
}

void UsageAnalytics::presentOffer(const QString& itemId, const QString& itemName, const QString& itemCategory,
                                  int quantity, const QJsonObject& extra)
{
    // Thrown before anything is reported. Only this direction is checked: a "currency" without a
    // "value" passes. Neither key is written by item(), so both reach the record exactly as
    // `extra` has them.
    if (extra.contains(u"value") && !extra.contains(u"currency"))
        throw Error(u"bad argument #5 to 'presentOffer' (string (currency) expected, got no value)"_qs);
    event(u"present_offer"_qs, item(itemId, itemName, itemCategory, quantity, extra), itemCategory, itemName, itemId);
}

void UsageAnalytics::purchaseRefund(double value, const QString& currency, const std::optional<QString>& transactionId)
{
    // The transaction id takes the place of the extra record. When it is absent the key vanishes
    // from the record, and the third web value is undefined.
    event(u"purchase_refund"_qs, price(value, currency, {{"transaction_id", given(transactionId)}}), currency, value,
          given(transactionId));
}

void UsageAnalytics::removeFromCart(const QString& itemId, const QString& itemName, const QString& itemCategory,
                                    int quantity, const QJsonObject& extra)
{
    // The third web value is the item's id here, unlike in addToCart(), so the quantity travels in
    // the record alone.
    event(u"remove_from_cart"_qs, item(itemId, itemName, itemCategory, quantity, extra), itemCategory, itemName,
          itemId);
}

void UsageAnalytics::search(const QString& term, const QJsonObject& extra)
{
    // A "search_term" in `extra` is replaced by `term`, and the web hit takes `term` too, so the
    // two agree.
    event(u"search"_qs, merged(extra, {{"search_term", term}}), term);
}

void UsageAnalytics::selectContent(const QString& contentType, const QString& itemId)
{
    event(u"select_content"_qs, content(contentType, itemId), contentType, itemId);
}

void UsageAnalytics::setCheckoutOption(const QString& step, const QString& option)
{
    event(u"set_checkout_option"_qs, checkout(step, option), step, option);
}

void UsageAnalytics::share(const QString& contentType, const QString& itemId)
{
    event(u"share"_qs, content(contentType, itemId), contentType, itemId);
}

void UsageAnalytics::signUp(const QString& method)
{
    event(u"sign_up"_qs, {{"sign_up_method", method}}, method);
}

void UsageAnalytics::spendVirtualCurrency(const QString& itemName, const QString& currencyName, double value)
{
    // The record's keys tell the item from the currency, but the web hit knows them by position
    // only: item, currency, amount.
    event(u"spend_virtual_currency"_qs,
          {{"item_name", itemName}, {"virtual_currency_name", currencyName}, {"value", value}}, itemName, currencyName,
          value);
}

void UsageAnalytics::tutorialBegin()
{
    event(u"tutorial_begin"_qs);
}

void UsageAnalytics::tutorialComplete()
{
    event(u"tutorial_complete"_qs);
}

void UsageAnalytics::unlockAchievement(const QString& achievementId)
{
    event(u"unlock_achievement"_qs, {{"achievement_id", achievementId}}, achievementId);
}

void UsageAnalytics::viewItem(const QString& itemId, const QString& itemName, const QString& itemCategory,
                              const QJsonObject& extra)
{
    // Built without event() for the sake of the category "viewItem". No quantity is known for a
    // mere view, so the record has one only if `extra` brings it.
    report(AnalyticsEvent{u"view_item"_qs, item(itemId, itemName, itemCategory, std::nullopt, extra),
                          WebHit{u"viewItem"_qs, itemCategory, itemName, itemId}});
}

void UsageAnalytics::viewItemList(const QString& itemCategory)
{
    event(u"view_item_list"_qs, {{"item_categoty", itemCategory}}, itemCategory);
}

void UsageAnalytics::viewSearchResult(const QString& term)
{
    // The event's name ends in the plural, unlike the method's, so neither can be derived from the
    // other.
    event(u"view_search_results"_qs, {{"search_term", term}}, term);
}

void UsageAnalytics::setCurrentScreen(const QString& sceneName)
{
    // A report of its own kind, with neither a record nor a web hit.
    report(ScreenView{sceneName});
}

} // namespace kormela
