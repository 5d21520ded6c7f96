/*
 * Makes items whose buy buttons lead to the shop, builds a carousel from them and reacts to
 * completed purchases. Each card is made through the virtual newTableViewItem, so a subclass can
 * alter it, and is remembered in cells_ for later changes.
 */
#include "game/Screens/CardScreen.h"

#include <utility>

namespace kelvane {

Card::Item CardScreen::newItem(std::string titleLabel, ZQImageDescriptor image,
                               engine::Point imagePosition) const
{
    // The two buttons differ only in the flag: false pays with coins, true goes through the store.
    return {.cellStyle = 1,
            .width = 260,
            .height = 245,
            .titleLabel = std::move(titleLabel),
            .image = std::move(image),
            .imagePosition = imagePosition,
            .buyCoinsButtonOnRelease = [this](const ZQProduct& product) { buyButtonEvent(&product, false); },
            .buyIAPButtonOnRelease = [this](const ZQProduct& product) { buyButtonEvent(&product, true); }};
}

Card::Item CardScreen::newDescribedItem(std::string titleLabel, std::string descriptionLabel,
                                        ZQImageDescriptor image) const
{
    Card::Item item = newItem(std::move(titleLabel), std::move(image), {0, -22});
    // An empty description is replaced by a placeholder text, so these items always have one.
    item.descriptionLabel = descriptionLabel.empty() ? "This is a description" : std::move(descriptionLabel);
    return item;
}

void CardScreen::addTableView(const std::vector<Card::Item>& tableViewItems, double yOffset, int initialFocus)
{
    const auto buildCard = [&](int index) {
        // The table counts its items from 1 and the vector from 0, so index 1 builds item 0.
        auto card = newTableViewItem(tableViewItems.at(static_cast<std::size_t>(index - 1)));
        // Only a plain pointer is kept, since ownership passes to the table with the return.
        cells_.push_back(card.get());
        return card;
    };
    insert(style().newTableView({.style = 1,
                                 .numItems = static_cast<int>(tableViewItems.size()),
                                 .itemCallback = buildCard,
                                 .initialFocus = initialFocus,
                                 .position = {screen().centerX, screen().centerY + yOffset}}));
    // Whether or not the screen shows the coins too, and like them from now on.
    registerWhileShown<ShopNotificationDidBuy>(
        [this](const ShopNotificationDidBuy& purchase) { didBuy(*purchase.product); });
}

std::unique_ptr<Card> CardScreen::newTableViewItem(const Card::Item& item)
{
    return std::make_unique<Card>(zq(), item);
}

void CardScreen::didBuy(const ZQProduct& product)
{
    // A consumable can be bought again, so its buttons stay.
    if (product.consumable)
        return;
    for (Card* card : cells_) {
        if (card->sells(product)) {
            card->setBuyButtonsIsVisible(false);
            // The purchase also opens the checkbox of a card that was locked; without a checkbox
            // this does nothing.
            card->setCheckboxEnabled(true);
        }
    }
}

} // namespace kelvane
