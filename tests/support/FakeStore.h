/// An in-app store whose events and answers the test gives.
#pragma once

#include "platform/Store.h"

#include <utility>

namespace kormela {

struct FakeStore final : Store {
    void init(Owner owner, Listener listener) override { send = guarded(std::move(owner), std::move(listener)); }
    bool isActive() const override { return isReady; }
    bool canLoadProducts() const override { return isReady; }
    bool canMakePurchases() const override { return isPayable; }
    Handle loadProducts(Owner owner, const QStringList& productIds, ProductsCallback onLoaded) override
    {
        queried = productIds;
        answer = guarded(std::move(owner), std::move(onLoaded));
        return {};
    }
    void purchase(const QString& productId) override { purchases << productId; }

    bool isReady = true;
    bool isPayable = true;
    /// Delivers an event to the game.
    Listener send;
    /// The last query, and what answers it.
    QStringList queried;
    ProductsCallback answer;
    QStringList purchases;
};

} // namespace kormela
