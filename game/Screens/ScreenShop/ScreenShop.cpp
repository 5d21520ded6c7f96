/*
 * Lists the store's offers as cards in an overlay. The constructor turns each row of the offer
 * table into a card item, hands the whole list to the table view and then adds the frame, header,
 * back button and coin holder.
 */
#include "game/Screens/ScreenShop/ScreenShop.h"

#include "game/Sheets.h"

#include <utility>

namespace kelvane {

namespace {

struct Offer {
    const char* title;
    const char* description;
    const char* icon;
    const char* product;
};

// The cards appear in the list in this order. Each icon must be a frame name of kShopSheet.
constexpr Offer kOffers[] = {
    {"REMOVE ADS", "NO MORE ADS!", "icon_noads", kProductRemoveAds},
    {"1200 COINS PACK", "TO BUY SOME STUFF", "icon_coin", kProductCoinsPack1},
    {"2600 COINS PACK", "TO BUY SOME MORE STUFF", "icon_coin_2", kProductCoinsPack2},
    {"4000 COINS PACK", "TO BUY A LOT OF STUFF", "icon_coin_bag", kProductCoinsPack3},
};

} // namespace

ScreenShop::ScreenShop(const GameContext& context) : CardScreen{context}
{
    std::vector<Card::Item> items;
    for (const Offer& offer : kOffers) {
        Card::Item item = newDescribedItem(offer.title, offer.description, kShopSheet.frame(offer.icon));
        item.product = product(offer.product);
        // Emptied so that nothing newDescribedItem may have put there is carried into this list.
        item.buyCoinsButtonOnRelease = nullptr;
        items.push_back(std::move(item));
    }

    addBackdrop();
    addTableView(items, 14);
    addFrame();
    addHeader("SHOP");
    addBackButton();
    addCoinHolder();
}

void ScreenShop::backButtonEvent()
{
    close(crossFade(500ms));
    playClick();
}

} // namespace kelvane
