/*
 * Turns a fixed table of wares into cards that can be bought with coins or through an in-app
 * purchase, and then used from the player's credits. The game state holds the truth about credits,
 * and the cards only mirror it. They are therefore refreshed after each purchase, after each use
 * and before the overlay enters.
 */
#include "game/Screens/ScreenInventory/ScreenInventory.h"

#include "game/Sheets.h"

#include <utility>

namespace kelvane {

namespace {

// Ties one card's texts and icon to its two products and to the credit that it shows and spends.
struct Ware {
    const char* title;
    const char* description;
    const char* icon;
    const char* productCoins;
    const char* productIAP;
    const char* credit;
};

constexpr Ware kWares[] = {
    {"COFFEE CUP", "GET 1 EXTRA STATUS POINT\n     FOR THE NEXT BATTLE", "icon_item_coffee",
     kProductCoffeeCoins, kProductCoffeeIAP, kCreditCoffee},
    {"ENERGY DRINK", "GET 3 EXTRA STATUS POINTS\n     FOR THE NEXT BATTLE", "icon_item_energy_drink",
     kProductEnergyDrinkCoins, kProductEnergyDrinkIAP, kCreditEnergyDrink},
    {"BANDAGE", "HALF LIFE RECOVER", "icon_item_band-aid", kProductBandageCoins, kProductBandageIAP,
     kCreditBandage},
    {"FIRST AID KIT", "FULL LIFE RECOVER", "icon_item_first_aid", kProductFirstAidCoins, kProductFirstAidIAP,
     kCreditFirstAid},
};

} // namespace

ScreenInventory::ScreenInventory(const GameContext& context) : CardScreen{context}
{
    std::vector<Card::Item> items;
    for (const Ware& ware : kWares) {
        Card::Item item = newDescribedItem(ware.title, ware.description, kInventorySheet.frame(ware.icon));
        item.productCoins = product(ware.productCoins);
        item.productIAP = product(ware.productIAP);
        // One credit serves both as the amount on display and as what the use button spends.
        // Setting it for every item is what allows useCredits to be dereferenced unchecked below.
        item.amountCredit = item.useCredits = ware.credit;
        item.useButtonDefaultOnRelease = [this](const Card& card) { useCredit(card); };
        items.push_back(std::move(item));
    }

    addBackdrop(7);
    addHeader("ITEMS");
    addTableView(items, 18);
    addBackButton();
    addCoinHolder();
}

void ScreenInventory::backButtonEvent()
{
    close();
    playClick();
}

void ScreenInventory::didBuy(const ZQProduct& product)
{
    // The cards are brought up to date before the base class handles the purchase.
    updateAllCellsUseButton();
    CardScreen::didBuy(product);
}

void ScreenInventory::useCredit(const Card& card)
{
    playClick();
    gameState().useCredit(*card.item().useCredits);
    // The other cards are refreshed too, since using one item may change whether another can be
    // used.
    updateAllCellsUseButton();
}

void ScreenInventory::updateCellUseButton(Card& card) const
{
    using enum Card::UseState;
    const std::string& credit = *card.item().useCredits;
    // Use is tested first, so a credit already in use shows as selected whether or not another
    // could be used.
    if (gameState().isUsingCredit(credit))
        card.setUseState(selected);
    else
        card.setUseState(gameState().canUseCredit(credit) ? default_ : disabled);
}

void ScreenInventory::updateAllCellsUseButton()
{
    for (Card* card : cells()) {
        updateCellUseButton(*card);
        card->updateAmount();
    }
}

} // namespace kelvane
