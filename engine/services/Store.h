#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class StoreName { apple, google, amazon };

/// A product as the store describes it.
struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    double price = 0;
    std::string localizedPrice;
};

/// How a purchase ended, or one purchase that was restored.
struct Transaction {
    enum class State { purchased, restored, cancelled, failed, unknown };

    State state = State::unknown;
    std::string productIdentifier;
    /// Tells one purchase from another, and is the same each time that the store delivers it, at
    /// this launch or a later one.
    std::string identifier;
    /// The request that it answers, as `purchase` named it. Absent when the store names no requests,
    /// and for a restored purchase. A purchase delivered again at a start answers no request of
    /// this launch.
    std::optional<std::string> request;
    std::string errorString; ///< For the player, when it failed.
};

/// The in-app store. It never answers inside the call that asked it, and it may never answer.
class Store {
public:
    using TransactionListener = std::function<void(const Transaction&)>;
    using ProductsListener = std::function<void(const std::vector<StoreProduct>&)>;

    /// What a finished purchase leaves behind. Only what is owned can be restored.
    enum class Goods { consumed, owned };

    virtual ~Store() = default;

    /// Connects for as long as the handle is kept. Every start delivers again the purchases that
    /// were paid for and never finished.
    virtual Subscription start(StoreName name, TransactionListener listener) = 0;
    [[nodiscard]] virtual bool canMakePurchases() const = 0;

    /// Answers with those of the products that the store sells, unless the handle is dropped first.
    virtual Subscription loadProducts(std::vector<std::string> productIdentifiers,
                                      ProductsListener listener) = 0;
    /// Ends in one transaction for each product, which names the request by what this returns. No two
    /// requests have the same name, at this launch or another. A store that cannot record a name may
    /// give it again at a later launch, but never so that a transaction names a request other than the
    /// one it answers. A store that cannot tell its requests apart returns none, and its answers are
    /// taken to come in the order of the requests.
    virtual std::optional<std::string> purchase(const std::vector<std::string>& productIdentifiers) = 0;
    /// Ends in one transaction for each product that the player owns.
    virtual void restore() = 0;
    /// Tells the store that the player has what was paid for.
    virtual void finishTransaction(const Transaction& transaction, Goods goods) = 0;
};

} // namespace engine
