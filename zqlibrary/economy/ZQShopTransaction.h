#pragma once

#include "engine/core/Lifetime.h"
#include "engine/services/Store.h"
#include "zqlibrary/economy/ZQProducts.h"
#include "zqlibrary/foundation/ZQNotification.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Dialogs;
}

namespace zq {

inline constexpr auto kStoreiOS = engine::StoreName::apple;
inline constexpr auto kStoreGoogle = engine::StoreName::google;
inline constexpr auto kStoreAmazon = engine::StoreName::amazon;

/// The stores through which a game buys.
inline constexpr std::array kIAPEnabledStores{kStoreGoogle, kStoreiOS};
/// The stores whose purchases are restored at every start.
inline constexpr std::array<engine::StoreName, 0> kRestoreOnInitStores{};

struct ZQShopTransactionConfig {
    engine::StoreName store = kStoreiOS;
};

/// A product was purchased or restored. Whoever grants it does so before returning, and records the
/// transaction with the grant (`ZQCredits::exchange`), so that it is never granted twice.
///
/// A transaction that has been granted already comes again only to answer the request that it names,
/// as when the store delivered it to a restore first. It then grants nothing.
struct NotificationTransactionComplete {
    std::string productIdentifier;
    std::string transactionIdentifier;  ///< The store's, the same at every launch.
    std::optional<std::string> request; ///< That it answers, as `purchaseProductById` gave it.
    bool granted = false;               ///< Already, by an earlier delivery.
};

struct NotificationTransactionCancelled {
    std::optional<std::string> productIdentifier; ///< Absent when the store refused the request.
    std::optional<std::string> request;           ///< That it answers, as `purchaseProductById` gave it.
};

/// What became of a request to purchase.
struct ZQPurchaseRequest {
    /// The store could not take it: an alert says so, and a cancellation without a product has been
    /// sent already.
    bool refused = false;
    /// Comes back with the transactions that answer it. Absent when the store names no requests.
    std::optional<std::string> identifier;
};

struct NotificationLoadedOnlineProducts {};

/// The bridge to the platform's store: it passes requests on and turns the store's transactions into
/// the notifications above.
///
/// A completed transaction is finished only once the credits are on the disk. After a crash or with
/// a full disk the store therefore delivers it again at the next launch, and one that the credits
/// record as granted is then only finished. A transaction granted already is passed on again only when
/// it names a request, which still waits for its answer.
class ZQShopTransaction {
public:
    using OnlineProductList = std::map<std::string, engine::StoreProduct>;

    /// Runs `init`.
    ZQShopTransaction(engine::Store& store, engine::Dialogs& dialogs, ZQNotification& notification,
                      const ZQProducts& products, ZQCredits& credits,
                      const std::optional<ZQShopTransactionConfig>& config);

    /// Starts the store, if the game buys through it.
    void init();
    [[nodiscard]] engine::StoreName storeName() const { return storeName_; }
    [[nodiscard]] bool isIAPEnabled() const;

    void loadOnlineProducts();
    /// By product identifier. Null until the store has answered, in which case it is asked again.
    [[nodiscard]] const OnlineProductList* getOnlineProductsList();

    /// A store that refuses either shows an alert and counts as a cancellation. Only a purchase
    /// says so in what it returns.
    [[nodiscard]] ZQPurchaseRequest purchaseProductById(const std::string& productIdentifier);
    void restorePurchases();

private:
    void onTransaction(const engine::Transaction& transaction);
    void complete(const engine::Transaction& transaction);
    void finish(const engine::Transaction& transaction);
    void refuse(std::string message);

    engine::Store& store_;
    engine::Dialogs& dialogs_;
    ZQNotification& notification_;
    const ZQProducts& products_;
    ZQCredits& credits_;
    engine::StoreName storeName_;
    std::optional<OnlineProductList> onlineProductList_;
    /// Granted, and not yet on the disk. Starting the store again delivers these a second time.
    std::set<std::string> unfinished_;
    engine::Subscription connection_;
    engine::Subscription productsRequest_;
    engine::Lifetime lifetime_;
};

} // namespace zq
