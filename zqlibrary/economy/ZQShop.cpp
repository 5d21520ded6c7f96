/*
 * Carries a purchase from the request to its ending, paid with credits or through the store. One
 * with credits ends within the call or turns into an offer of the store. A store purchase may
 * first wait in `lastProduct_` for the product list, and then waits in `purchases_` until a
 * transaction or its time-out takes it out. An attempt leaves these before its ending is reported,
 * because the activity indicator is set from the attempts that remain. Transactions arrive as
 * notifications from the bridge, and may find no attempt waiting.
 */
#include "zqlibrary/economy/ZQShop.h"

#include "engine/runtime/Dialogs.h"

#include <algorithm>
#include <utility>

namespace zq {

namespace {

// Stands for the second label of the offer, "Yes, please!". Any other answer counts as a refusal.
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
      timer_{timer}
{
    subscriptions_.push_back(notification.register_<NotificationTransactionComplete>(
        [this](const NotificationTransactionComplete& transaction) { transactionComplete(transaction); }));
    subscriptions_.push_back(notification.register_<NotificationTransactionCancelled>(
        [this](const NotificationTransactionCancelled& transaction) { transactionCancelled(transaction); }));
    subscriptions_.push_back(
        notification.register_<NotificationLoadedOnlineProducts>([this] { loadedOnlineProducts(); }));
    // Comes after the subscriptions, so that the shop is already listening when the list arrives.
    bridge.loadOnlineProducts();
}

void ZQShop::buy(const ZQProduct* product, ZQBuyOptions options)
{
    // Ownership is checked before the way of paying, so an owned product reaches neither the
    // credits nor the store.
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
    // The answer keeps a reference to the product, which must still exist when the player closes
    // the alert. Products of the catalogue last as long as the catalogue.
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
    // Neither the credits nor the store may be asked for what could not all be given.
    if (!credits_.canHold(product.chargeCredits, product.purchaseCredits))
        return refuseUnheld(product);
    // With a price of 100 and a balance of 80 this fails. The product is then offered in the store
    // if the caller asked for that and the store can sell it, and is otherwise refused.
    if (product.hasEnoughChargedCredits()) {
        if (!credits_.exchangeIfSaved(product.chargeCredits, product.purchaseCredits))
            return refuse(product, "The purchase could not be saved, so nothing was charged.");
        analytics_.recordEvent("shopFakeMoneyPurchased-" + product.name);
        bought(product);
    } else if (offerIAP && product.productIsIAP() && bridge_.isIAPEnabled()) {
        // Nothing is reported here: the player's answer decides how the purchase ends.
        displayIAPOffer(product);
    } else {
        refuse(product, "Not enough credits to make purchase.");
    }
}

void ZQShop::buyInStore(const ZQProduct& product, bool quiet)
{
    // Both checks come before the waiting attempt gives way, so a purchase that cannot start does
    // not end another.
    if (!product.productIsIAP() || !bridge_.isIAPEnabled())
        return notAvailable(&product);
    if (!credits_.canHold({}, product.purchaseCredits))
        return refuseUnheld(product);

    // Only one product can wait for the list, and the attempt that gives way needs its ending too.
    if (auto givesWay = std::exchange(lastProduct_, std::nullopt)) {
        givesWay->timeout.reset();
        notBought(givesWay->product);
    }

    if (!quiet)
        dialogs_.setActivityIndicator(true);
    notification_.notify(ShopNotificationWillBuyIAP{&product});
    analytics_.recordEvent("shopIAPRequest-" + *product.productId);

    Attempt attempt{.product = &product, .showsIndicator = !quiet};
    // Only the iOS store is asked for its product list first. Elsewhere the request goes out at
    // once.
    if (bridge_.storeName() == kStoreiOS)
        buyFromProductList(std::move(attempt));
    else
        requestPurchase(std::move(attempt));
}

void ZQShop::buyFromProductList(Attempt attempt)
{
    const auto* list = bridge_.getOnlineProductsList();
    if (!list) {
        // The callback reads `lastProduct_` without a check. Whoever empties it must therefore
        // drop this time-out as well, as `buyInStore` and `loadedOnlineProducts` do.
        attempt.timeout =
            startTimeout([this] { notAvailable(std::exchange(lastProduct_, std::nullopt)->product); });
        lastProduct_ = std::move(attempt);
    } else if (list->contains(*attempt.product->productId)) {
        requestPurchase(std::move(attempt));
    } else {
        notAvailable(attempt.product);
    }
}

void ZQShop::requestPurchase(Attempt attempt)
{
    // A refused request has ended already, with the bridge's cancellation.
    auto request = bridge_.purchaseProductById(*attempt.product->productId);
    if (request.refused)
        return;

    // Each attempt has a time-out of its own: the store may answer an earlier one in the meantime.
    attempt.number = ++attempts_;
    attempt.request = std::move(request.identifier);
    attempt.timeout = startTimeout([this, number = attempt.number, product = attempt.product] {
        // The attempt is found by its number, because its position shifts whenever an older one
        // ends.
        std::erase_if(purchases_, [number](const Attempt& waiting) { return waiting.number == number; });
        notBought(product);
    });
    // Adding at the end keeps the oldest first, on which `endPurchase` relies.
    purchases_.push_back(std::move(attempt));
}

engine::Subscription ZQShop::startTimeout(ZQTimer::Listener expire)
{
    return engine::Subscription{
        [handle = timer_.delayCall(kTimeout, std::move(expire))] { ZQTimer::cancelCall(handle); }};
}

bool ZQShop::endPurchase(const std::string& productIdentifier, const std::optional<std::string>& request)
{
    // Two absent requests compare equal. If two purchases of one product wait without a name, the
    // first answer ends the older and the second answer the newer. A named answer does not match
    // an unnamed attempt.
    const auto found = std::ranges::find_if(purchases_, [&](const Attempt& attempt) {
        return attempt.request == request && *attempt.product->productId == productIdentifier;
    });
    if (found == purchases_.end())
        return false;
    // This also drops the attempt's time-out, which would otherwise report a second ending.
    purchases_.erase(found);
    return true;
}

void ZQShop::transactionComplete(const NotificationTransactionComplete& transaction)
{
    // Without an attempt, it is one that has timed out, or one that the store delivers again.
    const auto& id = transaction.productIdentifier;
    // Called before the cases part, because the answer ends its attempt whether or not the credits
    // were granted earlier.
    const bool answered = endPurchase(id, transaction.request);
    if (transaction.granted) {
        // The player has it already, and heard so when it was granted. The attempt that paid for it
        // ends as bought; the rest has been done once.
        if (const auto* product = products_.getProductForId(id); answered && product)
            bought(*product);
        return;
    }
    const auto* product = products_.getProductForId(id);
    if (!product) {
        system_.print("ERROR : ZQShop : transactionComplete - product for id " + id + " not found!");
        return notBought(nullptr);
    }
    // The identifier is recorded with the grant. By it the bridge recognises a later delivery and
    // marks it as granted.
    credits_.exchange({}, product->purchaseCredits, transaction.transactionIdentifier);
    analytics_.recordEvent("shopIAPPurchased-" + id);
    // Reported after the grant, so that listeners find the new balance.
    bought(*product);
}

void ZQShop::transactionCancelled(const NotificationTransactionCancelled& transaction)
{
    const auto& id = transaction.productIdentifier;
    if (!id) {
        // A refused request, which never waited for the store, or a refused restore.
        notBought(nullptr);
    } else if (endPurchase(*id, transaction.request)) {
        // The product is null here if the catalogue does not have the identifier.
        notBought(products_.getProductForId(*id));
    }
    // Otherwise its attempt has ended already, at its time-out.
}

void ZQShop::loadedOnlineProducts()
{
    // Empty when no purchase waits, as when the list that the constructor asked for arrives.
    // Emptying it before `buyInStore` matters, since that would otherwise end this same attempt as
    // one that gives way.
    if (auto waiting = std::exchange(lastProduct_, std::nullopt)) {
        waiting->timeout.reset();
        buyInStore(*waiting->product);
    }
}

bool ZQShop::isWaitingInView() const
{
    // Quiet attempts do not count. If a quiet and a visible one wait, the end of the quiet one
    // leaves the indicator on, and the end of the visible one turns it off.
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

void ZQShop::refuseUnheld(const ZQProduct& product)
{
    refuse(product, "You cannot hold that many, so nothing was charged.");
}

void ZQShop::refuse(const ZQProduct& product, std::string message)
{
    dialogs_.showAlert({.title = "Attention", .message = std::move(message)});
    notBought(&product);
}

} // namespace zq
