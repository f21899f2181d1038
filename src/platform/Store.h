/// The phone's in-app store: prices and purchases.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace kormela {

struct StoreEvent {
    enum class Kind { Ready, Purchased, Failed, Cancelled };

    Kind kind = Kind::Ready;
    /// Empty for `Ready`.
    QString productIdentifier;
    /// Only a completed purchase has one.
    QString transactionIdentifier;
};

/// Events and answers come in events of their own, never from inside a call.
class Store {
public:
    using Listener = std::function<void(const StoreEvent&)>;
    /// The records of the products that the store knows, in the form that the platform gives them: each has
    /// "productIdentifier", with "priceAmountMicros" and "priceCurrencyCode" on Android and with "price" and
    /// "priceLocale" on iOS.
    using ProductsCallback = std::function<void(const QJsonArray& products)>;

    virtual ~Store() = default;

    /// Connects to the store. Each completed purchase is reported once.
    virtual void init(Owner owner, Listener listener) = 0;

    virtual bool isActive() const = 0;
    virtual bool canLoadProducts() const = 0;
    virtual bool canMakePurchases() const = 0;

    virtual Handle loadProducts(Owner owner, const QStringList& productIds, ProductsCallback onLoaded) = 0;
    /// Starts the store's own dialog; the outcome goes to the listener.
    virtual void purchase(const QString& productId) = 0;
};

} // namespace kormela
