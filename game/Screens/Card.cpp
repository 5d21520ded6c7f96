/*
 * Builds a card from its item and lets the owning screen change it afterwards. The constructor
 * copies the item, takes the look from its cell style and adds only the controls that the item
 * asks for, keeping a pointer to each. A control that was not built leaves its pointer null, which
 * the setters test. Presses go out through the item's callbacks, while ticks, use states and
 * amounts come back in through the setters.
 */
#include "game/Screens/Card.h"

#include "game/Constants.h"
#include "zqlibrary/economy/Numbers.h"

#include <array>
#include <utility>

namespace kelvane {

namespace {

using engine::Point;

// From the card's centre.
constexpr Point kTitlePosition{0, -95};
constexpr Point kDescriptionPosition{0, 48};
constexpr Point kBuyCoinsPosition{54, 91};
constexpr Point kBuyIAPPosition{-50, 91};
constexpr Point kUseButtonPosition{-112, -102};
constexpr Point kAmountPosition{110, -106};
constexpr Point kCheckboxPosition{0, 87};
constexpr double kDescriptionWidth = 200;

std::string nameOf(Card::UseState state)
{
    constexpr std::array kNames{"default", "selected", "disabled"};
    // The names must stand in the order of UseState, whose value is the index. An index past the
    // end throws.
    return kNames.at(static_cast<std::size_t>(state));
}

bool isForSale(const ZQProduct* product)
{
    // A null product is not for sale, so callers may dereference the product after this test.
    return product && !product->alreadyBoughtProduct();
}

ZQButtonCallback buying(const Card::BuyAction& action, const ZQProduct& product)
{
    // The action is copied but the product is held by reference, so the product has to outlive the
    // button.
    return [action, &product] {
        if (action)
            action(product);
    };
}

} // namespace

Card::Card(ZQ& zq, Item item) : zq_{zq}, item_{std::move(item)}
{
    // A single product stands for both ways to pay and overrides whatever the two fields held.
    // What the product itself supports then decides which buttons appear.
    if (item_.product)
        item_.productCoins = item_.productIAP = item_.product;

    const ZQCellStyle look = zq_.style.getCellStyle(item_.cellStyle);
    addFace(look);
    addBuyButtons(look);
    if (item_.useCredits)
        addUseButton(look);
    if (item_.amountCredit) {
        // The holder exists only if amountCredit is set, which is why updateAmount may dereference
        // that credit once it has found a holder.
        amountHolder_ =
            &insert(zq_.style.newHolder({.style = look.amountHolderStyle, .position = kAmountPosition}));
        amountHolder_->setId("amount");
        updateAmount();
    }
    if (item_.checkbox)
        addCheckbox(look);
    listenToCarousel();
}

void Card::addFace(const ZQCellStyle& look)
{
    const ZQStyle& style = zq_.style;
    insert(style.newBox(
        {.style = look.boxStyle, .position = {0, 0}, .width = item_.width, .height = item_.height}));
    insert(style.newText({.style = look.titleStyle, .label = item_.titleLabel, .position = kTitlePosition}));
    if (item_.descriptionLabel)
        insert(style.newText({.style = look.descriptionStyle,
                              .label = *item_.descriptionLabel,
                              .position = kDescriptionPosition,
                              .width = kDescriptionWidth,
                              .align = engine::TextAlign::center}));
    insert(style.newImage(item_.image), item_.imagePosition);
}

void Card::addBuyButtons(const ZQCellStyle& look)
{
    // The price label is fixed when the card is built. A product that was already bought gets no
    // button at all, so setBuyButtonsIsVisible cannot bring one back later.
    if (const auto* product = item_.productCoins;
        isForSale(product) && product->productIsCreditPurchaseable())
        buyCoinsButton_ =
            &insert(zq_.style.newButton({.id = "btBuyCoins",
                                         .style = look.buyCoinsButtonStyle,
                                         .label = product->chargedCreditsOfType(kCreditCoins),
                                         .onRelease = buying(item_.buyCoinsButtonOnRelease, *product),
                                         .position = kBuyCoinsPosition}));
    if (const auto* product = item_.productIAP; isForSale(product) && product->productIsIAP())
        buyIAPButton_ =
            &insert(zq_.style.newButton({.id = "btBuyIAP",
                                         .style = look.buyIAPButtonStyle,
                                         .onRelease = buying(item_.buyIAPButtonOnRelease, *product),
                                         .position = kBuyIAPPosition}));
}

void Card::addUseButton(const ZQCellStyle& look)
{
    using enum UseState;
    // Each state is registered under the name that nameOf gives it, and setUseState looks it up by
    // the same name.
    const auto state = [this](UseState name, int style, const Action& action) {
        return ZQStateButtonOptions::State{nameOf(name), {.style = style, .onRelease = bind(action)}};
    };
    useButton_ = &insert(zq_.style.newStateButton(
        {.states = {state(default_, look.useButtonDefaultStyle, item_.useButtonDefaultOnRelease),
                    state(selected, look.useButtonSelectedStyle, item_.useButtonSelectedOnRelease),
                    state(disabled, look.useButtonDisabledStyle, item_.useButtonDisabledOnRelease)},
         .initialState = nameOf(item_.useInitialState),
         .position = kUseButtonPosition}));
    useButton_->setId("useButton");
}

void Card::addCheckbox(const ZQCellStyle& look)
{
    const ZQButtonCallback onRelease = bind(item_.checkbox->onReleaseCheckbox);
    // Both states share one callback, so the screen hears of a press whether or not the box is
    // ticked, and it sets the tick through setTicked.
    checkbox_ = &insert(
        zq_.style.newStateButton({.states = {{true, {.style = look.checkboxStyle2, .onRelease = onRelease}},
                                             {false, {.style = look.checkboxStyle1, .onRelease = onRelease}}},
                                  .initialState = item_.checkbox->selected,
                                  .position = kCheckboxPosition}));
    checkbox_->setId("checkbox");
    // Has to follow the assignment of checkbox_, since setCheckboxEnabled does nothing while that
    // is null.
    setCheckboxEnabled(item_.checkbox->isEnabled);
}

void Card::listenToCarousel()
{
    events().listen<engine::TouchEvent>([this](const engine::TouchEvent& touch) {
        // Looked up at each touch, because the card is constructed before it is put into a list.
        // Outside a list a tap does nothing.
        auto* carousel = ZQScrollList::of(*this);
        if (carousel && touch.phase == engine::TouchEvent::Phase::ended)
            carousel->focusOnItem(*this);
    });
    events().listen<ZQFocusEvent>([this](const ZQFocusEvent& focus) {
        if (focus.phase == ZQFocusEvent::Phase::got)
            zq_.audio.playSound(kSFXSlide);
    });
}

ZQButtonCallback Card::bind(const Action& action)
{
    // Hands the card to the action, so an item's callback can be written before its card exists.
    // An empty action makes the press do nothing.
    return [this, action] {
        if (action)
            action(*this);
    };
}

bool Card::sells(const ZQProduct& product) const
{
    // Compares addresses, not contents, so the caller must pass the same object that the item
    // points to. The item's product field needs no test, as the constructor has copied it into
    // these two.
    return item_.productCoins == &product || item_.productIAP == &product;
}

void Card::setBuyButtonsIsVisible(bool visible)
{
    for (auto* button : {buyCoinsButton_, buyIAPButton_})
        if (button)
            button->setVisible(visible);
}

void Card::updateAmount()
{
    // A credit without a balance shows as 0. The figure changes only when this is called.
    if (amountHolder_)
        amountHolder_->setValue(shownCount(zq_.credits.getCredits(*item_.amountCredit).value_or(0)));
}

void Card::setCheckboxEnabled(bool enabled)
{
    // A disabled checkbox is hidden, and its tick stays as it was.
    if (checkbox_)
        checkbox_->setVisible(enabled);
}

void Card::setTicked(bool ticked)
{
    if (checkbox_)
        checkbox_->setState(ticked);
}

void Card::setUseState(UseState state)
{
    if (useButton_)
        useButton_->setState(nameOf(state));
}

} // namespace kelvane
