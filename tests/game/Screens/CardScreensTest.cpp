/*
 * Plays through the card screens for modes, characters, items and the shop, and checks what they
 * show against the credits, the settings and the fights that follow. Tests act as a player: they
 * browse to a card, tap a control on it and read the same card or the coin plate afterwards.
 * Purchases for coins settle at once, while store purchases need answerStore() before the result
 * can be read. Credits are mostly set before a screen opens, and bot plays the fights where a test
 * needs their outcome.
 */
#include "desktop/services/LocalServices.h"
#include "game/Screens/CardScreen.h"
#include "game/Sheets.h"
#include "tests/game/support/Player.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using namespace std::chrono_literals;
using test::controlOn;
using test::isInState;

/// A card that sells hard mode, on a screen without a coin plate.
struct BareCardScreen : CardScreen {
    explicit BareCardScreen(const GameContext& context) : CardScreen{context}
    {
        // The card offers a product the player does not own yet, so it starts with buy buttons.
        // There is no coin plate to take part in the refresh after a purchase.
        Card::Item item = newItem("HARD MODE", kPreGameSheet.frame("icon_mode_hard"), {});
        item.product = product(kProductUnlockHardMode);
        addBackdrop();
        addTableView({item}, 0);
    }
};

// The helpers that take a title browse to that card first, so even a question such as isTicked()
// moves the focus. A test that cares which card is in focus has to read titleInFocus() before
// calling them.
struct CardScreens : testing::Test, test::Player {
    bool isTicked(std::string_view title) { return isInState(controlOn(browseTo(title), "checkbox"), true); }
    // controlOn() gives a null pointer for a control the card lacks, which becomes false here.
    bool shows(std::string_view title, std::string_view id) { return controlOn(browseTo(title), id); }
    bool useButtonIs(std::string_view title, const std::string& state)
    {
        return isInState(controlOn(browseTo(title), "useButton"), state);
    }
    std::string stock(std::string_view title)
    {
        return dynamic_cast<ZQHolder&>(*controlOn(browseTo(title), "amount")).label().text();
    }
    std::string titleInFocus() { return dynamic_cast<Card&>(*carousel().focusedItem()).item().titleLabel; }
    void buyAndUse(std::string_view title)
    {
        // The purchase comes first because the use button is disabled while the stock is zero.
        tapOnCard(title, "btBuyCoins");
        tapOnCard(title, "useButton");
    }
    /// The attack meter of the Nerd, who is in focus.
    double attackMeter() { return app.all<ZQLoadingBar>().front()->value(); }
};

bool isInside(const engine::DisplayObject& object, const auto& wanted)
{
    // The walk starts at the parent, so an object does not count as being inside itself. wanted
    // may return a bool or a pointer, as either works as a condition.
    for (const auto* above = object.parent(); above; above = above->parent())
        if (wanted(*above))
            return true;
    return false;
}

/// Every button of the screen on show against the paper of every card, at each card in focus.
/// The art is drawn a little inside its pictures: a button's shadow leaves 0.5 clear above it and
/// 2.5 below, a sheet of paper leaves 5.5 at its top and bottom edges and 3 at its sides.
void expectNoButtonOverACard(test::Player& player)
{
    auto& list = player.carousel().list();
    // An open overlay lies above the scene, so its buttons are the ones on show.
    const auto* scene = player.scenes.overlay() ? player.scenes.overlay() : player.scenes.scene();
    const engine::Bounds screen = player.zq.screen.bounds();
    for (const auto& child : list.children()) {
        const auto* focus = dynamic_cast<const Card*>(child.get());
        if (!focus)
            continue;
        // Browsing moves the list, so the bounds of all cards are read again for every card in
        // focus.
        player.browseTo(focus->item().titleLabel);
        for (const auto& each : list.children()) {
            const auto* card = dynamic_cast<const Card*>(each.get());
            if (!card)
                continue;
            const engine::Bounds box = card->children().front()->contentBounds();
            // The paper's margins hold for a picture 245 high and grow with it. At a height of 490
            // the scale is 2, which takes 11 off the top and bottom and 6 off each side.
            const double scale = box.height() / 245;
            const engine::Bounds paper = engine::Bounds{box.left + 3 * scale, box.top + 5.5 * scale,
                                                        box.right - 3 * scale, box.bottom - 5.5 * scale}
                                             .intersected(screen);
            for (const auto* button : player.app.all<engine::Button>()) {
                const bool onTheCards =
                    isInside(*button, [](auto& above) { return dynamic_cast<const Card*>(&above); });
                // Buttons that belong to a card are meant to lie on it, and buttons outside the
                // current scene or overlay are not what the player sees.
                if (onTheCards || !isInside(*button, [&](auto& above) { return &above == scene; }))
                    continue;
                const engine::Bounds bounds = button->contentBounds();
                // Taking the shadow's clear space off the button keeps a mere touch of transparent
                // edges from counting as an overlap.
                const engine::Bounds drawn{bounds.left, bounds.top + 0.5, bounds.right, bounds.bottom - 2.5};
                EXPECT_TRUE(drawn.intersected(paper).isEmpty())
                    << button->id() << " covers " << card->item().titleLabel << " with "
                    << focus->item().titleLabel << " in focus";
            }
        }
    }
}

TEST(CardLayout, NoButtonCoversACardAtAnyLandscapeSize)
{
    // The sizes run from 4:3 over 3:2 to a very wide screen, since the room beside and below the
    // cards changes with the shape. Each size gets a new player and thus a new game.
    for (const engine::Size size : {engine::Size{480, 320}, {960, 640}, {1024, 768}, {2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        test::Player player{{.screen = size}};
        player.choose("btPlay");
        expectNoButtonOverACard(player);
        player.choose("PLAY");
        expectNoButtonOverACard(player);
        player.choose("ITEMS");
        expectNoButtonOverACard(player);
        // Three steps lead back from the items over the characters and the modes to the home
        // screen, where the shop is.
        player.goBack();
        player.goBack();
        player.goBack();
        player.choose("SHOP");
        expectNoButtonOverACard(player);
    }
}

TEST_F(CardScreens, ExactlyOneModeIsTickedAndTheNextVisitOpensOnIt)
{
    choose("btPlay");
    EXPECT_EQ(timesPlayed(kSFXSlide), 1);
    app.tap(zq.screen.center());
    EXPECT_EQ(timesPlayed(kSFXSlide), 1) << "the card had the focus already";

    // A point 40 from the right edge lies on the next card, so this tap moves the focus instead of
    // pressing a control.
    app.tap({zq.screen.screenRight - 40, zq.screen.centerY});
    EXPECT_EQ(titleInFocus(), "NORMAL MODE");
    EXPECT_EQ(timesPlayed(kSFXSlide), 2);
    EXPECT_EQ(currentGameMode(zq.settings), kGameModeEasy) << "focusing is not choosing";

    // The second tap hits a box that is already ticked. It must stay ticked, or no mode would be
    // chosen.
    for (int release = 0; release < 2; ++release) {
        tapOnCard("NORMAL MODE", "checkbox");
        EXPECT_TRUE(isTicked("NORMAL MODE"));
        EXPECT_FALSE(isTicked("EASY MODE"));
        EXPECT_EQ(currentGameMode(zq.settings), kGameModeNormal);
    }

    choose("PLAY");
    choose("BACK");
    EXPECT_EQ(titleInFocus(), "NORMAL MODE");
    EXPECT_TRUE(isTicked("NORMAL MODE"));
}

TEST_F(CardScreens, AStoredChoiceThatNamesNoCardTicksNoneAndTheRunTakesTheDefault)
{
    // Neither value matches a card: "nightmare" is no mode at all, while the janitor is a
    // character without a card here. Both are stored before the screens open and read them.
    zq.settings.write(kCurrentGameMode, std::string{"nightmare"});
    zq.settings.write(kCurrentCharacter, std::string{"kCharacterJanitor"});
    choose("btPlay");
    EXPECT_EQ(titleInFocus(), "EASY MODE");
    for (const char* mode : {"EASY MODE", "NORMAL MODE", "HARD MODE"})
        EXPECT_FALSE(isTicked(mode)) << mode;

    choose("PLAY");
    EXPECT_EQ(titleInFocus(), "NERD");
    for (const char* character : {"NERD", "CHEERLEADER", "QUARTERBACK", "TEACHER", "PRINCIPAL"})
        EXPECT_FALSE(isTicked(character)) << character;
    // With no choice made on the cards, the run falls back to the Nerd in easy mode.
    startLadder();
    EXPECT_TRUE(recorded("GameStart - kCharacterNerd - kGameModeEasy"));
}

TEST_F(CardScreens, ADragThatStartsOnABuyButtonBuysNothing)
{
    // Hard mode costs 600, so the purchase would go through if the drag were taken for a tap.
    zq.credits.setCredits(kCreditCoins, 600);
    choose("btPlay");
    const auto button = controlOn(browseTo("HARD MODE"), "btBuyCoins")->contentBounds().center();
    app.drag(button, button + engine::Point{30, 0});

    EXPECT_EQ(credits(kCreditCoins), 600);
    // Dragging to the right brings the card on the left into focus.
    EXPECT_EQ(titleInFocus(), "NORMAL MODE");
}

TEST_F(CardScreens, HardModeAndThePrincipalAreBoughtThenChosenThenPlayed)
{
    zq.credits.setCredits(kCreditCoins, 700);
    choose("btPlay");
    EXPECT_FALSE(shows("HARD MODE", "checkbox"));
    EXPECT_TRUE(app.shows("600"));
    tapOnCard("HARD MODE", "btBuyCoins");
    // 700 - 600 leaves 100, too little for the Principal. That is why the coin button below leads
    // to an offer that is declined, and the store purchase follows.
    EXPECT_EQ(plate("coins"), "100");
    EXPECT_FALSE(shows("HARD MODE", "btBuyCoins") || shows("HARD MODE", "btBuyIAP"));
    EXPECT_EQ(currentGameMode(zq.settings), kGameModeEasy) << "buying is not choosing";
    tapOnCard("HARD MODE", "checkbox");

    choose("PLAY");
    tapOnCard("PRINCIPAL", "btBuyCoins");
    app.answerAlert("Maybe later...");
    EXPECT_FALSE(shows("PRINCIPAL", "checkbox"));
    tapOnCard("PRINCIPAL", "btBuyIAP");
    answerStore();
    EXPECT_FALSE(isTicked("PRINCIPAL"));
    tapOnCard("PRINCIPAL", "checkbox");

    choose("BACK");
    // The mode screen is looked at again after leaving it, to show that both the purchase and the
    // tick were kept.
    EXPECT_TRUE(isTicked("HARD MODE"));
    EXPECT_FALSE(shows("HARD MODE", "btBuyCoins"));
    choose("PLAY");
    EXPECT_TRUE(isTicked("PRINCIPAL"));
    startLadder();
    EXPECT_TRUE(recorded("GameStart - kCharacterPrincipal - kGameModeHard"));
    EXPECT_STREQ(bot.game()->player1().name(), "PRINCIPAL");
    // The Principal was paid for in the store, so the 100 coins are still there.
    EXPECT_EQ(credits(kCreditCoins), 100);
}

TEST_F(CardScreens, PlayStartsTheLadderOfTheCharacterJustTicked)
{
    goToCharacters();
    tapOnCard("CHEERLEADER", "checkbox");
    startLadder();
    EXPECT_STREQ(bot.game()->player1().name(), "CHEERLEADER");
    // The first opponent on the Cheerleader's ladder confirms that the new choice decides the
    // fights and not just the player's name.
    EXPECT_STREQ(bot.game()->player2().name(), "QUARTERBACK");
}

TEST_F(CardScreens, EachItemIsSoldSinglyForCoinsAndByFivesInTheStore)
{
    struct Case {
        const char* title;
        const char* credit;
        int price;
    };
    // 280 is the exact sum of the four prices, 40 + 100 + 50 + 90, so the plate must end at zero.
    int coins = 280;
    zq.credits.setCredits(kCreditCoins, coins);
    goToCharacters();
    choose("ITEMS");

    for (const auto& [title, credit, price] : {Case{"COFFEE CUP", kCreditCoffee, 40},
                                               {"ENERGY DRINK", kCreditEnergyDrink, 100},
                                               {"BANDAGE", kCreditBandage, 50},
                                               {"FIRST AID KIT", kCreditFirstAid, 90}}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(stock(title), "0");
        EXPECT_TRUE(useButtonIs(title, "disabled"));
        tapOnCard(title, "btBuyCoins");
        coins -= price;
        EXPECT_EQ(plate("coins"), std::to_string(coins));
        tapOnCard(title, "btBuyIAP");
        answerStore();
        // One bought for coins and five from the store make 6.
        EXPECT_EQ(stock(title), "6");
        EXPECT_EQ(credits(credit), 6);
    }
    EXPECT_TRUE(useButtonIs("COFFEE CUP", "default"));
    // Six bandages are in stock, so the missing wound is what disables the button.
    EXPECT_TRUE(useButtonIs("BANDAGE", "disabled")) << "nobody is hurt before the run";

    goBack();
    EXPECT_EQ(place(), characterSelectionScreenModule);
    EXPECT_EQ(plate("coins"), "0");
}

TEST_F(CardScreens, OnePowerUpAtATimeShowsOnTheCardsAndServesOneFight)
{
    // 140 pays for one coffee at 40 and one energy drink at 100.
    zq.credits.setCredits(kCreditCoins, 140);
    goToCharacters();
    EXPECT_EQ(attackMeter(), 6);
    choose("ITEMS");
    buyAndUse("COFFEE CUP");
    tapOnCard("ENERGY DRINK", "btBuyCoins");

    // The next two taps hit a disabled and a selected button. Neither may click, change the stock
    // or swap the power-up.
    const auto clicks = timesPlayed(kSFXButtonSound1);
    tapOnCard("ENERGY DRINK", "useButton");
    tapOnCard("COFFEE CUP", "useButton");
    EXPECT_EQ(timesPlayed(kSFXButtonSound1), clicks);
    EXPECT_TRUE(useButtonIs("COFFEE CUP", "selected"));
    EXPECT_EQ(stock("COFFEE CUP"), "0");
    EXPECT_TRUE(useButtonIs("ENERGY DRINK", "disabled"));
    EXPECT_EQ(stock("ENERGY DRINK"), "1");

    choose("BACK");
    // The coffee adds 1 to the Nerd's attack of 6, on the card as well as in the fight.
    EXPECT_EQ(attackMeter(), 7);
    startLadder();
    EXPECT_EQ(bot.game()->player1().points().attack, 7);
    ASSERT_TRUE(bot.playToEnd());

    // The id belongs to the icon, while the state is held by the parent around it.
    const auto isLit = [&](const char* id) { return isInState(app.find(id)->parent(), true); };
    EXPECT_FALSE(isLit("bt_coffee") || isLit("bt_energy"));
    choose("ITEMS");
    tapOnCard("ENERGY DRINK", "useButton");
    goBack();
    EXPECT_TRUE(isLit("bt_energy"));
    EXPECT_FALSE(isLit("bt_coffee"));
    choose("NEXT");
    // 6 + 3 from the energy drink makes 9. A coffee that lasted beyond its fight would make it 10.
    EXPECT_EQ(bot.game()->player1().points().attack, 9);
}

TEST_F(CardScreens, BandagesAndFirstAidFillTheLifeBarBetweenFights)
{
    zq.credits.setCredits(kCreditCoins, 1000);
    goToCharacters();
    startLadder();
    // The bot first plays badly to be wounded and then perfectly to win, because items can be used
    // between fights only after a win with life lost.
    bot.style = test::FightBot::kHopeless;
    ASSERT_TRUE(bot.playUntil([&] { return bot.game()->player1().lives().lives() < 220; }));
    bot.style = test::FightBot::kPerfect;
    ASSERT_TRUE(bot.playToEnd());
    ASSERT_TRUE(app.shows("YOU WIN!"));

    // The reference is kept across the visits to the items, so this checks that the bar already on
    // the screen is updated in place.
    const auto& lifeBar = *app.find<ZQLoadingBar>();
    const double left = lifeBar.value();
    EXPECT_LT(left, 220);
    choose("ITEMS");
    buyAndUse("BANDAGE");
    choose("BACK");
    // A bandage restores 230, half of 460. Starting below 220 keeps the sum under the maximum, so
    // no cap hides the amount and a wound remains for the first aid kit.
    EXPECT_DOUBLE_EQ(lifeBar.value(), left + 230);

    choose("ITEMS");
    buyAndUse("FIRST AID KIT");
    tapOnCard("BANDAGE", "btBuyCoins");
    EXPECT_TRUE(useButtonIs("BANDAGE", "disabled"));
    choose("BACK");
    EXPECT_EQ(lifeBar.percent(), 1);
    // Two bandages and a first aid kit cost 50 + 90 + 50 = 190. The win brought in 10, so 1000
    // becomes 820.
    EXPECT_EQ(plate("coins"), "820");

    choose("NEXT");
    EXPECT_EQ(bot.game()->player1().lives().lives(), 460);
}

TEST_F(CardScreens, WhatCannotAllBeHeldIsNeitherChargedNorAskedOfTheStore)
{
    // Plate and credits file are compared before and after, so a charge that was taken and given
    // back in part would show. No second alert may follow the first, as that would be the store
    // asking for payment.
    const auto refusedWithNothingCharged = [&](std::string_view title, std::string_view button) {
        const auto coins = plate("coins");
        const auto before = app.files.get(zq::ZQCredits::kFileName);
        tapOnCard(title, button);
        app.advance(100ms);
        EXPECT_EQ(app.alertTitle(), "Attention");
        EXPECT_TRUE(app.shows("You cannot hold that many, so nothing was charged."));
        app.answerAlert("OK");
        app.advance(100ms);
        EXPECT_EQ(app.alertTitle(), "") << "the store was asked";
        EXPECT_FALSE(app.engine().dialogs.isActivityIndicatorShown());
        EXPECT_EQ(plate("coins"), coins);
        EXPECT_EQ(app.files.get(zq::ZQCredits::kFileName), before);
    };
    zq.credits.setCredits(kCreditCoins, 100);
    zq.credits.setCredits(kCreditFirstAid, zq::kLargestCount);
    goToCharacters();
    choose("ITEMS");
    for (const char* button : {"btBuyCoins", "btBuyIAP"}) {
        SCOPED_TRACE(button);
        refusedWithNothingCharged("FIRST AID KIT", button);
        EXPECT_EQ(stock("FIRST AID KIT"), "2147483647");
    }
    // The refusals must not block other purchases: 100 - 40 leaves 60.
    tapOnCard("COFFEE CUP", "btBuyCoins");
    EXPECT_EQ(plate("coins"), "60");

    goBack();
    goBack();
    goBack();
    // A pack of 1200 would go one past the largest count, so it is refused whole instead of being
    // cut down to fit.
    zq.credits.setCredits(kCreditCoins, zq::kLargestCount - 1199);
    choose("SHOP");
    refusedWithNothingCharged("1200 COINS PACK", "btBuyIAP");
    // Taking one coin away makes the pack fit exactly, so the largest count itself can still be
    // reached.
    zq.credits.removeCredits(kCreditCoins);
    tapOnCard("1200 COINS PACK", "btBuyIAP");
    answerStore();
    EXPECT_EQ(plate("coins"), "2147483647");
}

TEST_F(CardScreens, TheShopSellsCoinsAgainAndAgainAndTheRemovalOfAdsOnce)
{
    choose("SHOP");
    int coins = 0;
    // The last pack appears twice to show that coins stay for sale after a purchase. The plate
    // runs through 1200, 3800, 7800 and 11800.
    for (const int pack : {1200, 2600, 4000, 4000}) {
        tapOnCard(std::to_string(pack) + " COINS PACK", "btBuyIAP");
        answerStore();
        coins += pack;
        EXPECT_EQ(plate("coins"), std::to_string(coins));
    }

    tapOnCard("REMOVE ADS", "btBuyIAP");
    // A cancelled purchase has to leave the card for sale, or the second attempt would find no
    // button.
    answerStore("Cancel");
    tapOnCard("REMOVE ADS", "btBuyIAP");
    answerStore();
    EXPECT_FALSE(shows("REMOVE ADS", "btBuyIAP"));
    EXPECT_FALSE(zq.ads.shouldShowAds());

    choose("BACK");
    // Opening the shop again builds on the stored credits, so the button must be missing there too
    // and not just on the card that was tapped.
    choose("SHOP");
    EXPECT_FALSE(shows("REMOVE ADS", "btBuyIAP"));
}

TEST_F(CardScreens, ACardScreenWithoutACoinPlateStillTakesTheBuyButtonsOffABoughtCard)
{
    // The screen is registered under its own name first, so that gotoScene() can build it through
    // the factory.
    scenes.define("BareCardScreen",
                  [this](const std::any&) { return std::make_unique<BareCardScreen>(program.context); });
    scenes.gotoScene("BareCardScreen");
    app.finishSceneChange();
    zq.credits.setCredits(kCreditCoins, 700);
    ASSERT_TRUE(shows("HARD MODE", "btBuyCoins"));

    // The price of 600 is covered by 700 coins, so the buttons must disappear although no plate is
    // there to react to the change.
    tapOnCard("HARD MODE", "btBuyCoins");
    EXPECT_EQ(credits(kCreditHardMode), 1);
    EXPECT_FALSE(shows("HARD MODE", "btBuyCoins") || shows("HARD MODE", "btBuyIAP"));
}

TEST_F(CardScreens, WhatTheStoreDeliversWhileAScreenFadesInIsShown)
{
    using enum desktop::TestStore::Behaviour;
    auto& store = app.localServices().store();
    for (const char* product : {kProductUnlockHardMode, kProductCoinsPack1})
        store.purchase({*zq.productManager.getProduct(product)->productId});
    app.advance();
    // The store is silenced before the two confirmations are answered, so both purchases stay
    // undelivered for the moment.
    store.setBehaviour(silent);
    app.answerAlert("Buy");
    app.answerAlert("Buy");

    app.tap("btPlay");
    // Delivery resumes after the tap and before the scene change is finished, so the coins and
    // hard mode arrive while the screen is still fading in.
    store.setBehaviour(normal);
    app.finishSceneChange();
    EXPECT_EQ(plate("coins"), "1200");
    EXPECT_TRUE(shows("HARD MODE", "checkbox"));
}

} // namespace
} // namespace kelvane
