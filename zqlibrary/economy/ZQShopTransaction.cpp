/*
 * Passes requests to the platform's store and turns its transactions into notifications. The
 * store's callback leads to `onTransaction`, which reports a cancellation or hands a purchase to
 * `complete`. There the listeners grant the credits during the notification, and the transaction
 * is finished once these are saved. `unfinished_` covers the time between the two, so that a
 * repeated delivery is not granted twice.
 */
#include "zqlibrary/economy/ZQShopTransaction.h"

#include "engine/core/Error.h"
#include "engine/runtime/Dialogs.h"

#include <algorithm>
#include <span>

namespace zq {

using engine::Transaction;

namespace {

engine::StoreName storeOf(const std::optional<ZQShopTransactionConfig>& config)
{
    // Called from the initializer list, so a missing configuration is noticed before the store is
    // started.
    engine::require(config.has_value(), "ERROR : ZQShopTransaction - configZQShopTransaction not found!");
    return config->store;
}

bool isAmong(engine::StoreName store, std::span<const engine::StoreName> stores)
{
    return std::ranges::find(stores, store) != stores.end();
}

} // namespace

ZQShopTransaction::ZQShopTransaction(engine::Store& store, engine::Dialogs& dialogs,
                                     ZQNotification& notification, const ZQProducts& products,
                                     ZQCredits& credits, const std::optional<ZQShopTransactionConfig>& config)
    : store_{store},
      dialogs_{dialogs},
      notification_{notification},
      products_{products},
      credits_{credits},
      storeName_{storeOf(config)}
{
    // Comes last, because the store's callback uses the other members.
    init();
}

void ZQShopTransaction::init()
{
    if (!isIAPEnabled())
        return;
    connection_ =
        store_.start(storeName_, [this](const Transaction& transaction) { onTransaction(transaction); });
    // The list of such stores is empty at present, so no store is restored here.
    if (isAmong(storeName_, kRestoreOnInitStores) && store_.canMakePurchases())
        store_.restore();
}

bool ZQShopTransaction::isIAPEnabled() const
{
    return isAmong(storeName_, kIAPEnabledStores);
}

void ZQShopTransaction::loadOnlineProducts()
{
    productsRequest_ = store_.loadProducts(products_.getIAPProductsList(), [this](const auto& products) {
        // Starts from an empty list, so products that the store has dropped do not linger.
        onlineProductList_.emplace();
        for (const auto& product : products)
            onlineProductList_->insert_or_assign(product.productIdentifier, product);
        // Sent once the list is filled, because the shop reads it while handling this.
        notification_.notify(NotificationLoadedOnlineProducts{});
    });
}

const ZQShopTransaction::OnlineProductList* ZQShopTransaction::getOnlineProductsList()
{
    if (onlineProductList_)
        return &*onlineProductList_;
    loadOnlineProducts();
    return nullptr;
}

ZQPurchaseRequest ZQShopTransaction::purchaseProductById(const std::string& productIdentifier)
{
    if (store_.canMakePurchases())
        return {.identifier = store_.purchase({productIdentifier})};
    refuse("Store purchases are currently not available, please try again later");
    return {.refused = true};
}

void ZQShopTransaction::restorePurchases()
{
    if (store_.canMakePurchases())
        store_.restore();
    else
        refuse("Restoring your purchases is currently not available, please try again later");
}

void ZQShopTransaction::onTransaction(const Transaction& transaction)
{
    using enum Transaction::State;
    if (transaction.state == purchased || transaction.state == restored)
        return complete(transaction);

    // Whatever is neither purchased nor restored counts as cancelled, but only a failure shows an
    // alert.
    notification_.notify(
        NotificationTransactionCancelled{transaction.productIdentifier, transaction.request});
    if (transaction.state == failed)
        dialogs_.showAlert({.title = "Transaction failed", .message = transaction.errorString});
    finish(transaction);
}

void ZQShopTransaction::complete(const Transaction& transaction)
{
    // A crash between the grant and the finish delivers it again, and the grant has recorded it. A store
    // may also deliver it to a restore before it answers the request that paid for it: that request
    // still waits for its answer.
    const bool delivered = !unfinished_.insert(transaction.identifier).second;
    // The set knows the grants not yet saved, and the credits know the recorded ones.
    const bool granted = delivered || credits_.hasGranted(transaction.identifier);
    // Suppose a restore delivers a purchase first: it is passed on to be granted. When it comes
    // again with its request, it is passed on marked as granted. A repeat without a request is not
    // passed on.
    if (!granted || transaction.request)
        notification_.notify(NotificationTransactionComplete{
            transaction.productIdentifier, transaction.identifier, transaction.request, granted});
    if (delivered)
        return; // Finished once its first delivery is on the disk.
    // Asked for after the notification, so that the save includes the grant. The transaction is
    // copied, since the callback may outlast the argument.
    credits_.whenSaved(lifetime_.guard([this, transaction] {
        unfinished_.erase(transaction.identifier);
        finish(transaction);
    }));
}

void ZQShopTransaction::finish(const Transaction& transaction)
{
    using enum engine::Store::Goods;
    const auto* product = products_.getProductForId(transaction.productIdentifier);
    // A product that the catalogue does not know is finished as consumed.
    store_.finishTransaction(transaction, product && !product->consumable ? owned : consumed);
}

void ZQShopTransaction::refuse(std::string message)
{
    dialogs_.showAlert({.title = "Store Alert", .message = std::move(message)});
    notification_.notify(NotificationTransactionCancelled{});
    // Starts the store again, so that the player's next try may find it available.
    init();
}

} // namespace zq
