#pragma once

#include "game/Screens/Card.h"
#include "game/Screens/MenuScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

/// A screen that shows a carousel of cards. It sells their products, and takes the buy buttons off a
/// card whose product has been bought for good.
class CardScreen : public MenuScreen {
protected:
    using MenuScreen::MenuScreen;

    /// An item of the game's card size, whose buy buttons are wired to the shop.
    [[nodiscard]] Card::Item newItem(std::string titleLabel, ZQImageDescriptor image,
                                     engine::Point imagePosition) const;
    /// The same with the picture moved up to make room for a description.
    [[nodiscard]] Card::Item newDescribedItem(std::string titleLabel, std::string descriptionLabel,
                                              ZQImageDescriptor image) const;
    [[nodiscard]] const ZQProduct* product(std::string_view key) const
    {
        return zq().productManager.getProduct(key);
    }

    /// Builds the cards, `yOffset` below the screen's centre. The focus counts from 1.
    void addTableView(const std::vector<Card::Item>& tableViewItems, double yOffset, int initialFocus = 1);
    [[nodiscard]] virtual std::unique_ptr<Card> newTableViewItem(const Card::Item& item);
    [[nodiscard]] const std::vector<Card*>& cells() const { return cells_; }

    /// A purchase has been completed while the cards are shown.
    virtual void didBuy(const ZQProduct& product);

private:
    std::vector<Card*> cells_;
};

} // namespace kelvane
