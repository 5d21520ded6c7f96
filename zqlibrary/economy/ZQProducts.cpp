/*
 * Keeps the product catalogue and answers what a product costs, what it grants, and whether the
 * player owns it or can afford it. The constructor copies the configuration into one vector that
 * later calls only read, so the pointers handed out last as long as the catalogue. Balances are
 * looked up in the shared ZQCredits at each question, which must therefore outlive the products.
 * Every lookup passes through one accessor, which throws when there was no configuration.
 */
#include "zqlibrary/economy/ZQProducts.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {

namespace {

std::optional<double> quantityOf(const std::vector<ZQCreditAmount>& amounts, std::string_view credit)
{
    const auto amount = std::ranges::find(amounts, credit, &ZQCreditAmount::name);
    return amount == amounts.end() ? std::nullopt : std::optional{amount->quantity};
}

} // namespace

ZQProduct::ZQProduct(std::string key, ZQProductConfig config, const ZQCredits& credits)
    : ZQProductConfig{std::move(config)}, name{std::move(key)}, credits_{&credits}
{
}

bool ZQProduct::alreadyBoughtProduct() const
{
    const auto isHeld = [this](const ZQCreditAmount& grant) {
        return credits_->getCredits(grant.name).value_or(0) != 0;
    };
    // `all_of` is true for an empty list, so without the check for emptiness a product that grants
    // nothing would count as owned and could not be bought.
    return !consumable && !purchaseCredits.empty() && std::ranges::all_of(purchaseCredits, isHeld);
}

bool ZQProduct::hasEnoughChargedCredits() const
{
    const auto isCovered = [this](const ZQCreditAmount& charge) {
        // An empty optional compares as less than any number, so a credit without a balance does
        // not cover even a charge of 0.
        return credits_->getCredits(charge.name) >= charge.quantity;
    };
    return productIsCreditPurchaseable() && std::ranges::all_of(chargeCredits, isCovered);
}

std::optional<double> ZQProduct::quantityChargeCredit(std::string_view credit) const
{
    return quantityOf(chargeCredits, credit);
}

double ZQProduct::chargedCreditsOfType(std::string_view credit) const
{
    return quantityChargeCredit(credit).value_or(0);
}

double ZQProduct::purchasedCreditsOfType(std::string_view credit) const
{
    return quantityOf(purchaseCredits, credit).value_or(0);
}

ZQProducts::ZQProducts(const ZQCredits& credits, const std::optional<ZQProductsConfig>& config)
{
    if (!config)
        return;
    catalogue_.emplace();
    // The map is walked in key order, which becomes the order of the catalogue and of the
    // identifiers for the store.
    for (const auto& [key, entry] : *config)
        catalogue_->emplace_back(key, entry, credits);
}

const ZQProduct* ZQProducts::getProduct(std::string_view key) const
{
    const auto& products = catalogue("getProduct");
    const auto product = std::ranges::find(products, key, &ZQProduct::name);
    return product == products.end() ? nullptr : &*product;
}

const ZQProduct* ZQProducts::getProductForId(std::string_view productId) const
{
    // A product without an identifier equals no string, not even an empty one.
    for (const auto& product : catalogue("getProductForId"))
        if (product.productId == productId)
            return &product;
    return nullptr;
}

std::vector<std::string> ZQProducts::getIAPProductsList() const
{
    std::vector<std::string> identifiers;
    for (const auto& product : catalogue("getIAPProductsList"))
        if (product.productId)
            identifiers.push_back(*product.productId);
    return identifiers;
}

const std::vector<ZQProduct>& ZQProducts::catalogue(std::string_view operation) const
{
    if (!catalogue_)
        throw engine::Error{fmt::format("ERROR : ZQProduct : {} - configZQProducts not found!", operation)};
    return *catalogue_;
}

} // namespace zq
