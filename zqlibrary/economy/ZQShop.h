#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Subscription.h"
#include "engine/host/System.h"
#include "zqlibrary/economy/ZQProducts.h"
#include "zqlibrary/economy/ZQShopTransaction.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQNotification.h"
#include "zqlibrary/foundation/ZQTimer.h"

#include <optional>
#include <string>
#include <vector>

namespace zq {

/// A purchase, with credits or through the store, has granted its credits.
struct ShopNotificationDidBuy {
    const ZQProduct* product = nullptr; ///< Never null.
};

/// The player refused, the credits did not suffice or could not be saved, what it grants could not all be
/// held, or the store cancelled, failed or did not answer.
struct ShopNotificationDidNotBuy {
    const ZQProduct* product = nullptr; ///< Null when the store did not name one of the catalogue.
};

/// The player has closed the "Product not available" alert.
struct ShopNotificationProductNotAvailable {
    const ZQProduct* product = nullptr; ///< Null when `buy` was given none.
};

/// A request to the store is about to be made.
struct ShopNotificationWillBuyIAP {
    const ZQProduct* product = nullptr; ///< Never null.
};

struct ZQBuyOptions {
    bool viaIAP = false;   ///< Through the store, and not with credits.
    bool offerIAP = false; ///< Offer the store when the credits do not suffice.
    bool quiet = false;    ///< Show no activity indicator.
};

/// Carries out every purchase, and shows its alerts.
///
/// Each `buy` ends in exactly one of the first three notifications above, possibly before it returns.
/// Each store purchase has its own time-out, and each answer of the store ends the purchase that it
/// answers and no other; a store that names no requests is taken to answer in order. An answer that comes
/// after the time-out is still carried out, like a restored purchase: it grants and reports what was bought,
/// and a cancellation adds nothing to the attempt's ending. A purchase that the store delivered to a restore
/// first is granted and reported then, and its answer ends its attempt as bought, granting nothing more.
///
///     shop.buy(products.getProduct(kProductContinue), {.viaIAP = false, .offerIAP = true});
class ZQShop {
public:
    /// How long a store is given for a purchase, and the iOS store for its product list. The activity
    /// indicator blocks all touches meanwhile, so no wait may be endless.
    static constexpr engine::Milliseconds kTimeout{90'000};

    /// Subscribes to the bridge and asks it for the store's product list.
    ZQShop(ZQShopTransaction& bridge, const ZQProducts& products, ZQCredits& credits,
           ZQNotification& notification, ZQAnalytics& analytics, ZQTimer& timer, engine::Dialogs& dialogs,
           engine::System& system);

    /// A null product is reported as not available.
    void buy(const ZQProduct* product, ZQBuyOptions options = {});
    void restore() { bridge_.restorePurchases(); }
    /// Asks a player who is short of credits whether to buy the product in the store.
    void displayIAPOffer(const ZQProduct& product);
    /// Grants the product's credits, without a charge or a notification.
    void unlockProduct(const ZQProduct& product) { credits_.exchange({}, product.purchaseCredits); }

private:
    /// A purchase that waits for the store, under a time-out of its own.
    struct Attempt {
        const ZQProduct* product = nullptr;
        bool showsIndicator = false;
        int number = 0; ///< Tells it from the others once it waits for a transaction.
        /// The store's name for the request, by which its answers come back. Absent with a store
        /// that names none.
        std::optional<std::string> request;
        engine::Subscription timeout; ///< Ends with the attempt.
    };

    void buyWithCredits(const ZQProduct& product, bool offerIAP);
    void buyInStore(const ZQProduct& product, bool quiet = false);
    void buyFromProductList(Attempt attempt);
    void requestPurchase(Attempt attempt);
    /// Calls after `kTimeout`, unless the handle is dropped first.
    [[nodiscard]] engine::Subscription startTimeout(ZQTimer::Listener expire);
    /// Ends the wait of the attempt that a transaction answers: the one of its request, or without
    /// one the oldest of its product that has none. False when that attempt has ended already.
    bool endPurchase(const std::string& productIdentifier, const std::optional<std::string>& request);

    void transactionComplete(const NotificationTransactionComplete& transaction);
    void transactionCancelled(const NotificationTransactionCancelled& transaction);
    void loadedOnlineProducts();

    /// Whether an attempt that showed the activity indicator still waits.
    [[nodiscard]] bool isWaitingInView() const;
    void bought(const ZQProduct& product);
    void notBought(const ZQProduct* product);
    void notAvailable(const ZQProduct* product);
    void refuse(const ZQProduct& product, std::string message);
    /// For a purchase whose credits would not all fit: a count stops at its most.
    void refuseUnheld(const ZQProduct& product);

    ZQShopTransaction& bridge_;
    const ZQProducts& products_;
    ZQCredits& credits_;
    ZQNotification& notification_;
    ZQAnalytics& analytics_;
    engine::Dialogs& dialogs_;
    engine::System& system_;
    ZQTimer& timer_;
    /// Waits for the store's product list.
    std::optional<Attempt> lastProduct_;
    /// Wait for their transactions, oldest first.
    std::vector<Attempt> purchases_;
    int attempts_ = 0;
    std::vector<engine::Subscription> subscriptions_;
    engine::Lifetime lifetime_;
};

} // namespace zq
