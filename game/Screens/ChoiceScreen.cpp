/*
 * Shows the choices as cards with checkboxes, of which one at a time is ticked by the player. Each
 * choice becomes an item, the item becomes a card, and a press on its checkbox moves the tick and
 * calls the choice's store function.
 */
#include "game/Screens/ChoiceScreen.h"

namespace kelvane {

namespace {

// Scaled and placed to fit between BACK and the row of PLAY.
constexpr double kCardScale = 0.95;
constexpr double kCardsYOffset = -0.5;

} // namespace

void ChoiceScreen::addChoices(std::string_view header, const std::vector<Choice>& choices)
{
    std::vector<Card::Item> items;
    int initialFocus = 1;
    for (const Choice& choice : choices) {
        items.push_back(itemFor(choice));
        // The size after the push is the position counted from 1: a stored third choice gives 3.
        // If several are stored the last wins, and if none is, the first card has the focus.
        if (choice.isStored)
            initialFocus = static_cast<int>(items.size());
    }

    addBackdrop();
    addTableView(items, kCardsYOffset, initialFocus);
    addFrame();
    addHeader(header);
    addBackButton();
    addButton({.id = "btPlay",
               .style = 1,
               .label = "PLAY",
               .onRelease = [this] { playButtonEvent(); },
               .position = {screen().screenRight - 64, bottomRowY()}});
    addCoinHolder();
}

std::unique_ptr<Card> ChoiceScreen::newTableViewItem(const Card::Item& item)
{
    auto card = CardScreen::newTableViewItem(item);
    card->setScale(kCardScale);
    return card;
}

Card::Item ChoiceScreen::itemFor(const Choice& choice)
{
    Card::Item item = choice.item;
    // The store function is copied into the callback, which outlives this call.
    item.checkbox = Card::Checkbox{
        .selected = choice.isStored,
        .onReleaseCheckbox = [this, store = choice.store](Card& card) { onReleaseCheckbox(card, store); }};
    if (choice.lock) {
        item.product = product(choice.lock->product);
        // The checkbox stays hidden until the lock's credit has a balance above 0.
        item.checkbox->isEnabled = zq().credits.getCredits(choice.lock->credit).value_or(0) > 0;
    }
    return item;
}

void ChoiceScreen::onReleaseCheckbox(Card& card, const std::function<void()>& store)
{
    playClick();
    // Clearing every card first spares tracking which one was ticked.
    unselectAllCells();
    card.setTicked(true);
    store();
}

void ChoiceScreen::unselectAllCells()
{
    for (Card* card : cells())
        card->setTicked(false);
}

} // namespace kelvane
