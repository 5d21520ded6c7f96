#pragma once

#include "zqlibrary/economy/ZQCredits.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// One entry of the catalogue.
struct ZQProductConfig {
    std::vector<ZQCreditAmount> purchaseCredits; ///< What it grants.
    std::vector<ZQCreditAmount> chargeCredits;   ///< Its price; empty when credits cannot buy it.
    std::optional<std::string> productId;        ///< Absent when the store does not sell it.
    bool consumable = false;                     ///< Otherwise it is owned once its credits are there.
};

/// By catalogue key.
using ZQProductsConfig = std::map<std::string, ZQProductConfig>;

/// An entry of the catalogue that knows the player's balances, so that a screen can ask it what to show.
class ZQProduct : public ZQProductConfig {
public:
    ZQProduct(std::string key, ZQProductConfig config, const ZQCredits& credits);

    std::string name; ///< Its catalogue key.

    [[nodiscard]] bool productIsIAP() const { return productId.has_value(); }
    [[nodiscard]] bool productIsCreditPurchaseable() const { return !chargeCredits.empty(); }
    /// It is not consumable, and none of the credits that it grants is at 0.
    [[nodiscard]] bool alreadyBoughtProduct() const;
    [[nodiscard]] bool hasEnoughChargedCredits() const;
    [[nodiscard]] bool canBuyProductWithCredits() const
    {
        return !alreadyBoughtProduct() && hasEnoughChargedCredits();
    }

    /// How much of the credit it costs, if any.
    [[nodiscard]] std::optional<double> quantityChargeCredit(std::string_view credit) const;
    /// How much of the credit it costs and grants, or 0.
    [[nodiscard]] double chargedCreditsOfType(std::string_view credit) const;
    [[nodiscard]] double purchasedCreditsOfType(std::string_view credit) const;

private:
    const ZQCredits* credits_;
};

/// The product catalogue. Its products live as long as it does. Without a configuration every
/// operation stops the program.
class ZQProducts {
public:
    ZQProducts(const ZQCredits& credits, const std::optional<ZQProductsConfig>& config);
    ZQProducts(const ZQProducts&) = delete;
    ZQProducts& operator=(const ZQProducts&) = delete;

    /// By catalogue key, or null.
    [[nodiscard]] const ZQProduct* getProduct(std::string_view key) const;
    /// By the store's identifier, or null.
    [[nodiscard]] const ZQProduct* getProductForId(std::string_view productId) const;
    /// The identifiers of all that the store sells.
    [[nodiscard]] std::vector<std::string> getIAPProductsList() const;

private:
    [[nodiscard]] const std::vector<ZQProduct>& catalogue(std::string_view operation) const;

    std::optional<std::vector<ZQProduct>> catalogue_;
};

} // namespace zq
