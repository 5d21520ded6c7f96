#pragma once

#include "engine/services/Store.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// How a store names the requests that its transactions answer.
enum class Requests {
    named,
    unnamed,       ///< The store cannot tell its requests apart.
    restoredFirst, ///< The store names them, and delivers each sale to a restore before it answers one.
};

/// The test store, answering as another kind of store does.
class OtherStore : public engine::Store {
public:
    OtherStore(engine::Store& store, Requests requests) : store_{store}, requests_{requests} {}

    engine::Subscription start(engine::StoreName name, TransactionListener listener) override
    {
        return store_.start(name, [this, listener = std::move(listener)](engine::Transaction transaction) {
            using enum engine::Transaction::State;
            if (requests_ == Requests::unnamed)
                transaction.request.reset();
            if (requests_ == Requests::restoredFirst && transaction.state == purchased &&
                transaction.request) {
                auto toTheRestore = transaction;
                toTheRestore.state = restored;
                toTheRestore.request.reset();
                listener(toTheRestore);
            }
            listener(transaction);
        });
    }
    [[nodiscard]] bool canMakePurchases() const override { return store_.canMakePurchases(); }
    engine::Subscription loadProducts(std::vector<std::string> productIdentifiers,
                                      ProductsListener listener) override
    {
        return store_.loadProducts(std::move(productIdentifiers), std::move(listener));
    }
    std::optional<std::string> purchase(const std::vector<std::string>& productIdentifiers) override
    {
        auto request = store_.purchase(productIdentifiers);
        return requests_ == Requests::unnamed ? std::nullopt : request;
    }
    void restore() override { store_.restore(); }
    void finishTransaction(const engine::Transaction& transaction, Goods goods) override
    {
        store_.finishTransaction(transaction, goods);
    }

private:
    engine::Store& store_;
    Requests requests_;
};

} // namespace test
