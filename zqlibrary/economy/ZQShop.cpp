#include "zqlibrary/economy/ZQShop.h"

#include "engine/runtime/Dialogs.h"

#include <fmt/format.h>

#include <algorithm>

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
    if (lastProduct_) {
        timeouts_.stopTimer(kLoadingProductsTimer);
        notBought(std::exchange(lastProduct_, std::nullopt)->product);
    }

    if (!quiet)
        dialogs_.setActivityIndicator(true);
    notification_.notify(ShopNotificationWillBuyIAP{&product});
    analytics_.recordEvent("shopIAPRequest-" + *product.productId);

    const Attempt attempt{.product = &product, .showsIndicator = !quiet};
    if (bridge_.storeName() == kStoreiOS)
        buyFromProductList(attempt);
    else
        requestPurchase(attempt);
}

void ZQShop::buyFromProductList(const Attempt& attempt)
{
    const auto* list = bridge_.getOnlineProductsList();
    if (!list) {
        lastProduct_ = attempt;
        timeouts_.startTimer(kLoadingProductsTimer, kTimeout,
                             [this] { notAvailable(std::exchange(lastProduct_, std::nullopt)->product); });
    } else if (list->contains(*attempt.product->productId)) {
        requestPurchase(attempt);
    } else {
        notAvailable(attempt.product);
    }
}

void ZQShop::requestPurchase(Attempt attempt)
{
    // Each attempt has a time-out of its own: the store may answer an earlier one in the meantime.
    attempt.number = ++attempts_;
    timeouts_.startTimer(fmt::format("{}{}", kPurchaseTransactionTimer, attempt.number), kTimeout,
                         [this, number = attempt.number] { notBought(takePurchase(number)->product); });
    purchases_.push_back(attempt);

    // A store that refuses the request cancels it at once.
    requesting_ = attempt.number;
    bridge_.purchaseProductById(*attempt.product->productId);
    requesting_ = 0;
}

std::optional<ZQShop::Attempt> ZQShop::takePurchase(const std::string& productIdentifier)
{
    const auto found = std::ranges::find(purchases_, productIdentifier,
                                         [](const Attempt& attempt) { return *attempt.product->productId; });
    return found == purchases_.end() ? std::nullopt : takePurchase(found->number);
}

std::optional<ZQShop::Attempt> ZQShop::takePurchase(int number)
{
    const auto found = std::ranges::find(purchases_, number, &Attempt::number);
    if (found == purchases_.end())
        return std::nullopt;
    const auto attempt = *found;
    purchases_.erase(found);
    timeouts_.stopTimer(fmt::format("{}{}", kPurchaseTransactionTimer, number));
    return attempt;
}

void ZQShop::transactionComplete(const NotificationTransactionComplete& transaction)
{
    // Without an attempt, it is one that has timed out, or one that the store delivers again.
    const auto& id = transaction.productIdentifier;
    takePurchase(id);
    const auto* product = products_.getProductForId(id);
    if (!product) {
        system_.print("ERROR : ZQShop : transactionComplete - product for id " + id + " not found!");
        return notBought(nullptr);
    }
    credits_.exchange({}, product->purchaseCredits, transaction.transactionIdentifier);
    analytics_.recordEvent("shopIAPPurchased-" + id);
    bought(*product);
}

void ZQShop::transactionCancelled(const NotificationTransactionCancelled& transaction)
{
    const auto& id = transaction.productIdentifier;
    if (!id) {
        // A refused request, or a refused restore, which is no attempt of its own.
        takePurchase(requesting_);
        notBought(nullptr);
    } else if (takePurchase(*id)) {
        notBought(products_.getProductForId(*id));
    }
    // Otherwise its attempt has ended already, at its time-out.
}

void ZQShop::loadedOnlineProducts()
{
    timeouts_.stopTimer(kLoadingProductsTimer);
    if (lastProduct_)
        buyInStore(*std::exchange(lastProduct_, std::nullopt)->product);
}

bool ZQShop::isWaitingInView() const
{
    return (lastProduct_ && lastProduct_->showsIndicator) ||
           std::ranges::any_of(purchases_, &Attempt::showsIndicator);
}

void ZQShop::bought(const ZQProduct& product)
{
    dialogs_.setActivityIndicator(isWaitingInView());
    notification_.notify(ShopNotificationDidBuy{&product});
}

void ZQShop::notBought(const ZQProduct* product)
{
    dialogs_.setActivityIndicator(isWaitingInView());
    notification_.notify(ShopNotificationDidNotBuy{product});
}

void ZQShop::notAvailable(const ZQProduct* product)
{
    dialogs_.setActivityIndicator(isWaitingInView());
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
