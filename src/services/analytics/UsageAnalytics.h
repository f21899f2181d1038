/// The analytics operations on what the player does. Each is defined once, as the report that it makes.
#pragma once

#include "services/analytics/AnalyticsReport.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace kormela {

class FirstSession;

/// An `extra` record travels along with the operation's own keys, which win over it.
class UsageAnalytics {
public:
    virtual ~UsageAnalytics() = default;

    /// Where every operation ends.
    virtual void report(const AnalyticsReport& report) = 0;

    void logEvent(const QString& name, const QJsonObject& params);
    /// Raises `Error` for a session that is not initialised.
    void logFirstSession(const FirstSession& session);
    void setUserProperties(const QString& name, const QString& value);
    void addPaymentInfo();
    void addToCart(const QString& itemId, const QString& itemName, const QString& itemCategory, int quantity,
                   const QJsonObject& extra = {});
    void addToWishlist(const QString& itemId, const QString& itemName, const QString& itemCategory, int quantity,
                       const QJsonObject& extra = {});
    void appOpen();
    void beginCheckout(double value, const QString& currency, const QJsonObject& extra = {});
    void campaignDetails(const QString& source, const QString& medium, const QString& campaign,
                         const QJsonObject& extra = {});
    void checkoutProgress(const QString& step, const QString& option);
    void earnVirtualCurrency(const QString& currencyName, double value);
    void ecommercePurchase(double value, const QString& currency, const QJsonObject& extra = {});
    void generateLead(double value, const QString& currency);
    void joinGroup(const QString& groupId);
    void levelUp(int level, const std::optional<QString>& character = {});
    void login();
    void postScore(qint64 score, std::optional<int> level = {}, const std::optional<QString>& character = {});
    /// Raises `Error` when `extra` has a "value" without a "currency".
    void presentOffer(const QString& itemId, const QString& itemName, const QString& itemCategory, int quantity,
                      const QJsonObject& extra = {});
    void purchaseRefund(double value, const QString& currency, const std::optional<QString>& transactionId = {});
    void removeFromCart(const QString& itemId, const QString& itemName, const QString& itemCategory, int quantity,
                        const QJsonObject& extra = {});
    void search(const QString& term, const QJsonObject& extra = {});
    void selectContent(const QString& contentType, const QString& itemId);
    void setCheckoutOption(const QString& step, const QString& option);
    void share(const QString& contentType, const QString& itemId);
    void signUp(const QString& method);
    void spendVirtualCurrency(const QString& itemName, const QString& currencyName, double value);
    void tutorialBegin();
    void tutorialComplete();
    void unlockAchievement(const QString& achievementId);
    void viewItem(const QString& itemId, const QString& itemName, const QString& itemCategory,
                  const QJsonObject& extra = {});
    void viewItemList(const QString& itemCategory);
    void viewSearchResult(const QString& term);
    void setCurrentScreen(const QString& sceneName);

protected:
    /// Reports an event whose web hit has the event's name as its category.
    void event(const QString& name, const QJsonObject& params = {}, const QJsonValue& action = {},
               const QJsonValue& label = {}, const QJsonValue& value = {});
};

} // namespace kormela
