/*
 * Checks the offer to continue after a knock-out: its countdown, the two ways to pay, and the
 * single yes or no it sends as a ContinueNotification. Some tests show the overlay alone through
 * offer(), so that a bought credit stays unspent and can be counted; others go through a real
 * fight, where the credit is used up to revive the player. The test store is made silent, slow or
 * short of a product to see how the countdown waits, goes on or ends. The fixture gathers the
 * answers in order, so a second answer to one offer would show.
 */
#include "desktop/services/LocalServices.h"
#include "game/Notifications.h"
#include "tests/game/support/Player.h"
#include "tests/support/OtherStore.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Continue : testing::Test, test::Player {
    /// The overlay alone, so that nothing answers it and its clock starts now.
    void offer(double coins)
    {
        zq.credits.setCredits(kCreditCoins, coins);
        scenes.showOverlay(continueScreenModule);
        app.finishSceneChange();
    }

    std::vector<bool> answers;
    // Declared after the list its handler fills, so the list is built before the handler can run
    // and is destroyed after the subscription.
    engine::Subscription listening = zq.notification.register_<ContinueNotification>(
        [this](const ContinueNotification& answer) { answers.push_back(answer.continue_); });
};

TEST_F(Continue, TheCountdownRunsOutOnceAndThenNothingCanBeBought)
{
    offer(1000);
    EXPECT_TRUE(app.shows("5"));
    app.pressBack();
    app.advance(250ms);
    EXPECT_TRUE(app.shows("4"));
    // Brings the clock to 5249 ms after the overlay came up, where 0 is on show but no answer has
    // been sent. The 2 ms that follow pass the last tick, so the end lies between 5249 and 5251
    // ms.
    app.advance(4999ms);
    EXPECT_TRUE(app.shows("0"));
    EXPECT_THAT(answers, IsEmpty());
    app.advance(2ms);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(timesPlayed(kSFXContinue), 5);

    app.tap("btBuyCoins");
    app.tap("btBuyIAP");
    app.advance(10s);
    EXPECT_EQ(credits(kCreditCoins), 1000);
    EXPECT_EQ(app.alertTitle(), "");

    // A purchase made past the closed offer must not turn the refusal into a second answer.
    zq.shop.buy(zq.productManager.getProduct(kProductContinue));
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Continue, ATapBetweenZeroAndTheLastTickCostsNothing)
{
    offer(1000);
    // At 5.1 s the countdown shows 0 and its last tick is still to come. A tap now counts as a
    // refusal at once and takes no coins.
    app.advance(5100ms);
    app.tap("btBuyCoins");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(credits(kCreditCoins), 1000);
}

TEST_F(Continue, TheCountdownWaitsForAPurchaseAndGoesOnWhenItFails)
{
    // With the product withdrawn and the list loaded again, the purchase through the store fails.
    // The 999 coins make the other way fail too, being one short of the price.
    app.localServices().store().withdraw(*zq.productManager.getProduct(kProductContinue)->productId);
    zq.shopTransaction.loadOnlineProducts();
    offer(999);
    app.advance(500ms);

    struct Case {
        const char* button;
        const char* refusal;
        const char* before;
        const char* after;
    };
    for (const auto& [button, refusal, before, after] :
         {Case{"btBuyCoins", "Maybe later...", "4", "3"}, {"btBuyIAP", "OK", "3", "2"}}) {
        app.tap(button);
        // A whole minute passes behind the open alert, yet the number stays; the countdown moves
        // on only after the alert is answered.
        app.advance(1min);
        EXPECT_TRUE(app.shows(before));
        app.answerAlert(refusal);
        app.advance(1s);
        EXPECT_TRUE(app.shows(after));
    }
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Continue, TheCountdownGoesOnWhenTheStoreAnswersAnEarlierPurchaseInstead)
{
    auto& store = app.localServices().store();
    zq.shop.buy(zq.productManager.getProduct(kProductCoinsPack1), {.viaIAP = true});
    app.advance();
    // The silent store leaves the coin pack unanswered until the shop's time-out, so the purchase
    // is still owed when the continue is offered. The balance is then set to 0, which makes the
    // later 1200 the pack's coins alone.
    store.setBehaviour(desktop::TestStore::Behaviour::silent);
    app.answerAlert("Buy");
    app.advance(ZQShop::kTimeout);

    offer(0);
    app.advance(1s);
    app.tap("btBuyIAP");
    // The pack arrives, and the question about the continue is never answered.
    store.setBehaviour(desktop::TestStore::Behaviour::normal);
    // The pack's arrival does not settle the continue. The countdown stands at 4 until the
    // time-out has passed and then runs down to its refusal.
    app.advance(ZQShop::kTimeout);
    EXPECT_EQ(credits(kCreditCoins), 1200);
    EXPECT_TRUE(app.shows("4"));
    app.advance(3s);
    EXPECT_TRUE(app.shows("1"));
    app.advance(2s);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Continue, TheStoresLateCancellationOfAnEarlierTryLeavesTheCountdownWaiting)
{
    auto& store = app.localServices().store();
    startFight();
    getKnockedOut();
    app.tap("btBuyIAP");
    app.advance();
    // The cancellation reaches the shop only after its time-out, and the player tries again meanwhile.
    store.setBehaviour(desktop::TestStore::Behaviour::silent);
    app.answerAlert("Cancel");
    app.advance(ZQShop::kTimeout);
    app.tap("btBuyIAP");
    store.setBehaviour(desktop::TestStore::Behaviour::normal);

    // Twice as long as the countdown takes. No answer may come, because the late cancellation
    // belongs to the first try and the second one is still open.
    app.advance(10s);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(place(), continueScreenModule);
    answerStore();
    app.finishSceneChange();
    EXPECT_THAT(answers, ElementsAre(true));
    ASSERT_EQ(place(), gameScreenModule);
    // Life is back at its full 460, and the credit is gone because the revival spent it.
    EXPECT_EQ(bot.game()->player1().lives().lives(), 460);
    EXPECT_EQ(credits(kCreditContinue), 0);
}

TEST_F(Continue, OnlyTheContinueProductCounts)
{
    offer(1040);
    zq.shop.buy(zq.productManager.getProduct(kProductCoffeeCoins));
    EXPECT_THAT(answers, IsEmpty());

    // The second tap must not buy again: one credit and one answer result, and the 10 s that
    // follow add no refusal.
    app.tap("btBuyCoins");
    app.tap("btBuyCoins");
    app.advance(10s);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(credits(kCreditContinue), 1);
    EXPECT_EQ(scenes.overlay(), nullptr);
}

TEST_F(Continue, AContinueBoughtEitherWayLetsTheFightBeWon)
{
    zq.credits.setCredits(kCreditCoins, 1000);
    goToCharacters();
    startLadder();
    // The coins pay for the first continue and are then used up, so the second has to come from
    // the store, which alone needs an answer to its dialog.
    for (const std::string_view button : {"btBuyCoins", "btBuyIAP"}) {
        getKnockedOut();
        app.tap(button);
        if (button == "btBuyIAP")
            answerStore();
        app.finishSceneChange();
        ASSERT_EQ(place(), gameScreenModule);
        EXPECT_EQ(bot.game()->player1().lives().lives(), 460);
        EXPECT_EQ(credits(kCreditContinue), 0);
    }

    bot.style = test::FightBot::kPerfect;
    ASSERT_TRUE(bot.playToEnd());
    EXPECT_TRUE(app.shows("YOU WIN!"));
    // The 1000 coins went on the first continue, so these 10 were earned afterwards.
    EXPECT_EQ(plate("coins"), "10");
}

TEST_F(Continue, OneThatTheStoreDeliversTooLateIsNotChargedForAgain)
{
    startFight();
    getKnockedOut();
    app.tap("btBuyIAP");
    // Long enough for the shop to give up and for the countdown to run out after it. The continue
    // delivered later is kept as a credit.
    app.advance(ZQShop::kTimeout + 10s);
    ASSERT_EQ(place(), gameOverScreenModule);
    answerStore();
    ASSERT_EQ(credits(kCreditContinue), 1);

    zq.credits.setCredits(kCreditCoins, 1000);
    startFight();
    getKnockedOut();
    EXPECT_FALSE(app.shows("1000"));
    // The kept credit pays here: the offer is accepted, the coins stay at 1000 and the credit
    // drops to 0.
    app.tap("btBuyCoins");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(credits(kCreditCoins), 1000);
    EXPECT_EQ(credits(kCreditContinue), 0);
}

// The continue that a store delivers to a restore first is one continue, and its answer lets go of the
// screen.
TEST(ContinueFromAStore, ThatDeliversItToARestoreFirst)
{
    test::Harness app;
    std::optional<test::OtherStore> store;
    // Filled only inside the boot callback, since the replacement store wraps the app's local one
    // and has to be in place while the game starts.
    auto& zq = static_cast<Kelvane&>(app.boot(programInfo(), [&] {
                   store.emplace(app.localServices().store(), test::Requests::restoredFirst);
                   app.services().store = &*store;
               })).zq;
    std::vector<bool> answers;
    const auto listening = zq.notification.register_<ContinueNotification>(
        [&](const ContinueNotification& answer) { answers.push_back(answer.continue_); });

    app.engine().scenes.showOverlay(continueScreenModule);
    app.finishSceneChange();
    app.tap("btBuyIAP");
    app.advance();
    app.answerAlert("Buy");
    app.advance();
    EXPECT_FALSE(app.engine().dialogs.isActivityIndicatorShown());
    // Leaves time for a late time-out or a second delivery, neither of which may add an answer, a
    // credit or an alert.
    app.advance(2 * ZQShop::kTimeout);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(zq.credits.getCredits(kCreditContinue), 1);
    EXPECT_EQ(app.alertTitle(), "");
}

} // namespace
} // namespace kelvane
