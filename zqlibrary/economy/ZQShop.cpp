#include "zqlibrary/economy/ZQShop.h"

#include "engine/runtime/Dialogs.h"

namespace zq {

namespace {

constexpr char kLoadingProductsTimer[] = "loadingProductsTimer";
constexpr char kPurchaseTransactionTimer[] = "purchaseTransactionTimer";
constexpr int kAcceptOfferButton = 2;

} // namespace

ZQShop::ZQShop(ZQShopTransaction& bridge, const ZQProducts& products, ZQCredits& credits,
               ZQNotification& notification, ZQAnalytics& analytics, ZQTimer& timer, engine::Dialogs& dialogs,
               engine::System& system)
    : bridge_{bridge},
      products_{products},
      credits_{credits},
      notification_{notification},
      analytics_{analytics},
      dialogs_{dialogs},
      system_{system},
      timeouts_{timer}
{
    subscriptions_.push_back(notification.register_<NotificationTransactionComplete>(
        [this](const NotificationTransactionComplete& transaction) { transactionComplete(transaction); }));
    subscriptions_.push_back(notification.register_<NotificationTransactionCancelled>(
        [this](const NotificationTransactionCancelled& transaction) { transactionCancelled(transaction); }));
    subscriptions_.push_back(
        notification.register_<NotificationLoadedOnlineProducts>([this] { loadedOnlineProducts(); }));
    bridge.loadOnlineProducts();
}

void ZQShop::buy(const ZQProduct* product, ZQBuyOptions options)
{
    if (!product)
        notAvailable(nullptr);
    else if (product->alreadyBoughtProduct())
        refuse(*product, "You already bought this item.");
    else if (options.viaIAP)
        buyInStore(*product, options.quiet);
    else
        buyWithCredits(*product, options.offerIAP);
}

void ZQShop::displayIAPOffer(const ZQProduct& product)
{
    dialogs_.showAlert({
        .title = "Oops!",
        .message = "Not enough credits, would you like to buy this item?",
        .buttons = {"Maybe later...", "Yes, please!"},
        .onAnswer = lifetime_.guard([this, &product](int button) {
            if (button == kAcceptOfferButton) {
                analytics_.recordEvent("shopIAPOfferAccept");
                buyInStore(product);
            } else {
                analytics_.recordEvent("shopIAPOfferRefuse");
                notBought(&product);
            }
        }),
    });
}

void ZQShop::buyWithCredits(const ZQProduct& product, bool offerIAP)
{
    if (product.hasEnoughChargedCredits()) {
        if (!credits_.exchangeIfSaved(product.chargeCredits, product.purchaseCredits))
            return refuse(product, "The purchase could not be saved, so nothing was charged.");
        analytics_.recordEvent("shopFakeMoneyPurchased-" + product.name);
        bought(product);
    } else if (offerIAP && product.productIsIAP() && bridge_.isIAPEnabled()) {
        displayIAPOffer(product);
    } else {
        refuse(product, "Not enough credits to make purchase.");
    }
}

void ZQShop::buyInStore(const ZQProduct& product, bool quiet)
{
    if (!product.productIsIAP() || !bridge_.isIAPEnabled())
        return notAvailable(&product);

    // Only one product can wait for the list, and the attempt that gives way needs its ending too.
    if (lastProduct_)
        notBought(std::exchange(lastProduct_, nullptr));

    if (!quiet)
        dialogs_.setActivityIndicator(true);
    notification_.notify(ShopNotificationWillBuyIAP{&product});
    analytics_.recordEvent("shopIAPRequest-" + *product.productId);

    if (bridge_.storeName() == kStoreiOS)
        buyFromProductList(product);
    else
        requestPurchase(product);
}

void ZQShop::buyFromProductList(const ZQProduct& product)
{
    const auto* list = bridge_.getOnlineProductsList();
    if (!list) {
        lastProduct_ = &product;
        timeouts_.startTimer(kLoadingProductsTimer, kTimeout,
                             [this] { notAvailable(std::exchange(lastProduct_, nullptr)); });
    } else if (list->contains(*product.productId)) {
        requestPurchase(product);
    } else {
        notAvailable(&product);
    }
}

void ZQShop::requestPurchase(const ZQProduct& product)
{
    // Before the request, because a store that refuses it cancels at once.
    timeouts_.startTimer(kPurchaseTransactionTimer, kTimeout, [this, &product] { notBought(&product); });
    bridge_.purchaseProductById(*product.productId);
}

void ZQShop::transactionComplete(const NotificationTransactionComplete& transaction)
{
    timeouts_.stopTimer(kPurchaseTransactionTimer);
    const auto& id = transaction.productIdentifier;
    const auto* product = products_.getProductForId(id);
    if (!product) {
        system_.print("ERROR : ZQShop : transactionComplete - product for id " + id + " not found!");
        return notBought(nullptr);
    }
    unlockProduct(*product);
    analytics_.recordEvent("shopIAPPurchased-" + id);
    bought(*product);
}

void ZQShop::transactionCancelled(const NotificationTransactionCancelled& transaction)
{
    timeouts_.stopTimer(kPurchaseTransactionTimer);
    const auto& id = transaction.productIdentifier;
    notBought(id ? products_.getProductForId(*id) : nullptr);
}

void ZQShop::loadedOnlineProducts()
{
    timeouts_.stopTimer(kLoadingProductsTimer);
    if (lastProduct_)
        buyInStore(*std::exchange(lastProduct_, nullptr));
}

void ZQShop::bought(const ZQProduct& product)
{
    dialogs_.setActivityIndicator(false);
    notification_.notify(ShopNotificationDidBuy{&product});
}

void ZQShop::notBought(const ZQProduct* product)
{
    dialogs_.setActivityIndicator(false);
    notification_.notify(ShopNotificationDidNotBuy{product});
}

void ZQShop::notAvailable(const ZQProduct* product)
{
    dialogs_.setActivityIndicator(false);
    dialogs_.showAlert({
        .title = "Error",
        .message = "Product not available",
        .onAnswer = lifetime_.guard(
            [this, product](int) { notification_.notify(ShopNotificationProductNotAvailable{product}); }),
    });
}

void ZQShop::refuse(const ZQProduct& product, std::string message)
{
    dialogs_.showAlert({.title = "Attention", .message = std::move(message)});
    notBought(&product);
}

} // namespace zq
