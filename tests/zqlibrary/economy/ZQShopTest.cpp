/*
 * Drives purchases with credits and through a test store from the request to the outcome, and
 * checks balances, saved files, analytics events, dialogs and unfinished transactions. The tests
 * steer the store by switching its behaviour, answer its questions as a player would, and move
 * time by hand, so when an answer arrives relative to the time-out is exact. A relaunch without an
 * exit stands for a crash: the credits file and the store's ledger remain, and what was only in
 * memory is gone. The recurring rule is that goods paid for are granted once, and that the store's
 * transaction is finished only when the grant is on disk.
 */
#include "zqlibrary/economy/ZQShop.h"

#include "desktop/services/LocalServices.h"
#include "tests/support/OtherStore.h"
#include "tests/zqlibrary/economy/EconomyTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {
namespace {

using namespace std::chrono_literals;
using desktop::TestStore;
using enum TestStore::Behaviour;
using test::Lines;
using test::OtherStore;
using test::Requests;

// Priced against a start of 100 coins and one map. Tea and the kit are affordable, cake and the
// door are not, and the map is already owned. Only the pack has no price in credits, and only tea
// and cake have no store identifier, so they cannot be bought in the store.
ZQProductsConfig catalogue()
{
    return {
        {"tea", {{{"tea", 1}}, {{"coins", 40}}, {}, true}},
        {"cake", {{{"cake", 1}}, {{"coins", 500}}, {}, true}},
        {"pack", {{{"coins", 1000}}, {}, "id.pack", true}},
        {"door", {{{"key", 1}}, {{"coins", 600}}, "id.door", false}},
        {"map", {{{"map", 1}}, {{"coins", 1}}, "id.map", false}},
        {"kit", {{{"kit", 1}}, {{"coins", 90}}, "id.kit", true}},
    };
}

// The whole shop as one launch sees it. Members are built in the order of their declaration, and
// later ones take earlier ones in their constructors, so the order matters: credits, products,
// bridge, then shop.
struct Shop : test::Foundation {
    Shop(test::Harness& app, engine::StoreName name = kStoreiOS, Requests requests = Requests::named)
        : Foundation{app}, store{app.localServices().store()}, storeInUse{store, requests}, config{name}
    {
        log<ShopNotificationDidBuy>("bought");
        log<ShopNotificationDidNotBuy>("not bought");
        log<ShopNotificationProductNotAvailable>("not available");
    }

    template <typename Outcome>
    void log(const std::string& word)
    {
        subscriptions.push_back(notification.register_<Outcome>([this, word](const Outcome& outcome) {
            // An outcome may carry no product, as when the store refuses a request. It is then
            // noted as the bare word.
            outcomes.push_back(word + (outcome.product ? " " + outcome.product->name : ""));
        }));
    }

    // An unknown key is passed on as a null product, which the shop answers with "not available".
    void buy(const char* key, ZQBuyOptions options = {}) { shop.buy(products.getProduct(key), options); }

    // The tests steer and inspect this store directly, while the shop reaches it through
    // storeInUse, which varies how requests are reported.
    TestStore& store;
    OtherStore storeInUse;
    ZQShopTransactionConfig config;
    ZQTimer timer{engine.timers};
    ZQCredits credits{
        tableToFile, engine.bus, engine.system,
        ZQCreditsConfig{{"coins", 100}, {"tea", 0}, {"cake", 0}, {"key", 0}, {"map", 1}, {"kit", 0}},
        ZQCreditsCounts{}};
    ZQProducts products{credits, catalogue()};
    ZQNotification notification;
    ZQShopTransaction bridge{storeInUse, engine.dialogs, notification, products, credits, config};
    ZQShop shop{bridge, products, credits, notification, analytics, timer, engine.dialogs, engine.system};
    Lines outcomes;
    // Declared last and so destroyed first, before the outcomes that its handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

constexpr ZQBuyOptions kInStore{.viaIAP = true};
constexpr ZQBuyOptions kWithOffer{.offerIAP = true};

struct ZQShopTest : test::EconomyTest<Shop> {
    // The first step lets a pending question appear, and the last lets the answer take effect.
    void answer(std::string_view button)
    {
        app.advance();
        app.answerAlert(button);
        app.advance();
    }

    /// Leaves a purchase paid for, with its transaction held back.
    void payFor(const char* key)
    {
        game->buy(key, kInStore);
        app.advance();
        // Silenced only now: earlier, the question itself would not have come up, and after the
        // answer the transaction would have been delivered.
        game->store.setBehaviour(silent);
        answer("Buy");
    }

    // Reads the file, not the balance in memory. The two differ while the disk is full.
    double savedCoins() { return saved(ZQCredits::kFileName)["coins"]; }
};

TEST_F(ZQShopTest, EveryPathEndsInExactlyOneOutcome)
{
    struct Step {
        std::string alert; ///< The start of its title and message.
        const char* button;
    };
    const Step confirm{"Test store: Buy", "Buy"};
    const Step unavailable{"Error: Product not available", "OK"};
    const Step tooDear{"Attention: Not enough credits to make purchase.", "OK"};
    const Step owned{"Attention: You already bought this item.", "OK"};
    const Step refused{"Store Alert: Store purchases are currently not available, please try again later",
                       "OK"};
    const std::string offer = "Oops!: Not enough credits, would you like to buy this item?";
    // Each row gives a purchase, the dialogs it must pass and its single outcome. Being owned is
    // checked before the store is asked, even for a store purchase. An offer needs a product that
    // the store in use can sell: cake has no identifier and the door is not sold on Amazon, so
    // both end as too dear. A silent store shows no dialog, and the time-out ends the attempt.
    const struct {
        const char* product;
        ZQBuyOptions options;
        std::vector<Step> steps;
        const char* outcome;
        Lines events = {};
        TestStore::Behaviour behaviour = normal;
        engine::StoreName store = kStoreiOS;
    } cases[]{
        {"tea", {}, {}, "bought tea", {"shopFakeMoneyPurchased-tea"}},
        {"nothing", {}, {unavailable}, "not available"},
        {"map", {}, {owned}, "not bought map"},
        {"map", kInStore, {owned}, "not bought map"},
        {"cake", kWithOffer, {tooDear}, "not bought cake"},
        {"door", {}, {tooDear}, "not bought door"},
        {"door", kWithOffer, {tooDear}, "not bought door", {}, normal, kStoreAmazon},
        {"door", kWithOffer, {{offer, "Maybe later..."}}, "not bought door", {"shopIAPOfferRefuse"}},
        {"door",
         kWithOffer,
         {{offer, "Yes, please!"}, confirm},
         "bought door",
         {"shopIAPOfferAccept", "shopIAPRequest-id.door", "shopIAPPurchased-id.door"}},
        {"tea", kInStore, {unavailable}, "not available tea"},
        {"pack", kInStore, {unavailable}, "not available pack", {}, normal, kStoreAmazon},
        {"pack",
         kInStore,
         {confirm},
         "bought pack",
         {"shopIAPRequest-id.pack", "shopIAPPurchased-id.pack"},
         normal,
         kStoreGoogle},
        {"pack", kInStore, {{confirm.alert, "Cancel"}}, "not bought pack", {"shopIAPRequest-id.pack"}},
        {"pack",
         kInStore,
         {{"Transaction failed: The test store", "OK"}},
         "not bought pack",
         {"shopIAPRequest-id.pack"},
         failing},
        {"pack", kInStore, {refused}, "not bought", {"shopIAPRequest-id.pack"}, refusing},
        {"pack", kInStore, {}, "not bought pack", {"shopIAPRequest-id.pack"}, silent},
        {"pack", kInStore, {}, "not bought pack", {"shopIAPRequest-id.pack"}, silent, kStoreGoogle},
        {"pack", kInStore, {refused}, "not bought", {"shopIAPRequest-id.pack"}, refusing, kStoreGoogle},
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(&path - cases);
        // Every row starts from the default balances again, so that goods bought in one row are
        // not owned in the next.
        ASSERT_FALSE(app.files.remove({ZQCredits::kFileName}));
        launch(path.store);
        // The product list has to arrive while the store still behaves normally. Otherwise a
        // silent store would withhold the list and the row would test that instead.
        app.advance();
        game->store.setBehaviour(path.behaviour);

        game->buy(path.product, path.options);
        for (const auto& step : path.steps) {
            app.advance();
            const auto* alert = game->engine.dialogs.alert();
            ASSERT_TRUE(alert);
            EXPECT_THAT(alert->title + ": " + alert->message, testing::StartsWith(step.alert));
            answer(step.button);
        }
        // Long enough for the time-out to pass, so a second outcome for the same purchase would
        // show up in the list.
        app.advance(2 * ZQShop::kTimeout);

        EXPECT_EQ(game->outcomes, Lines{path.outcome});
        EXPECT_EQ(game->events, path.events);
        EXPECT_EQ(app.alertTitle(), "");
        EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());
        EXPECT_EQ(game->store.unfinishedCount(), 0);
    }
}

TEST_F(ZQShopTest, APurchaseWhoseGoodsCannotAllBeHeldIsRefusedBeforeAnythingIsCharged)
{
    constexpr double most = kLargestCount;
    // Rows lie on both sides of the limit. A pack brings 1000 coins: from most - 999 it would end
    // one above the limit and is refused, from most - 1000 it ends exactly on it. The kit with 50
    // coins cannot be paid for in credits, yet the refusal comes instead of the offer to buy it in
    // the store.
    const struct {
        const char* product;
        ZQBuyOptions options;
        double coins;
        double kits;
        bool held;
        engine::StoreName store = kStoreiOS;
    } cases[]{
        {"kit", {}, 100, most, false},
        {"kit", {}, 100, most - 1, true},
        {"kit", kWithOffer, 50, most, false},
        {"kit", kInStore, 100, most, false},
        {"pack", kInStore, most - 999, 0, false},
        {"pack", kInStore, most - 1000, 0, true},
        {"pack", kInStore, most - 999, 0, false, kStoreGoogle},
    };
    for (const auto& [product, options, coins, kits, held, store] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} coins and {} kits, {}", product, coins, kits,
                                 store == kStoreiOS ? "iOS" : "Google"));
        ASSERT_FALSE(app.files.remove({ZQCredits::kFileName}));
        launch(store);
        app.advance();
        game->credits.setCredits("coins", coins);
        game->credits.setCredits("kit", kits);
        const auto before = app.files.get(ZQCredits::kFileName);

        game->buy(product, options);
        app.advance();
        if (!held) {
            const auto* alert = game->engine.dialogs.alert();
            // A missing dialog compares as empty text, so the row fails with a message instead of
            // reading through a null pointer.
            EXPECT_EQ(alert ? alert->title + ": " + alert->message : "",
                      "Attention: You cannot hold that many, so nothing was charged.");
            if (alert)
                answer(alert->buttons.front());
        } else if (options.viaIAP) {
            // Only a store purchase asks for confirmation. The kit bought with credits is done
            // already.
            answer("Buy");
        }
        app.advance(2 * ZQShop::kTimeout);

        EXPECT_EQ(game->outcomes, Lines{(held ? "bought " : "not bought ") + std::string{product}});
        if (held) {
            // The accepted rows are chosen to fill the balance exactly to the limit.
            EXPECT_EQ(game->credits.getCredits(product == std::string_view{"kit"} ? "kit" : "coins"), most);
        } else {
            // Nothing was charged, and the store never heard of it.
            EXPECT_EQ(app.files.get(ZQCredits::kFileName), before);
            EXPECT_EQ(game->events, Lines{});
        }
        EXPECT_EQ(app.alertTitle(), "");
        EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());
        EXPECT_EQ(game->store.unfinishedCount(), 0);
    }
}

TEST_F(ZQShopTest, ADeliveryPaidForAlreadyGivesWhatStillFits)
{
    launch();
    payFor("pack");
    // The room shrinks between payment and delivery. Refusing is no longer possible, so of the
    // 1000 coins the 10 that fit are granted and the transaction is finished.
    game->credits.setCredits("coins", kLargestCount - 10);
    game->store.setBehaviour(normal);
    app.advance();
    EXPECT_EQ(game->outcomes, Lines{"bought pack"});
    EXPECT_EQ(savedCoins(), kLargestCount);
    EXPECT_EQ(game->store.unfinishedCount(), 0);
}

TEST_F(ZQShopTest, APurchaseWithCreditsIsOneWrite)
{
    launch();
    // The launch writes the defaults, which must not count here. The single entry left then shows
    // that the 40 coins and the tea went to disk together, so a crash cannot separate the price
    // from the goods.
    app.files.replaced.clear();
    game->buy("tea");
    EXPECT_EQ(app.files.replaced, Lines{ZQCredits::kFileName});
    EXPECT_EQ(savedCoins(), 60);
    EXPECT_EQ(saved(ZQCredits::kFileName)["tea"], 1);
}

TEST_F(ZQShopTest, APurchaseWaitsForTheProductListAndIsNotAvailableWithoutOne)
{
    // Silent from the start, so the product list does not arrive and both attempts wait for it.
    launch().store.setBehaviour(silent);
    game->buy("door", {.viaIAP = true, .quiet = true});
    EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());
    game->buy("pack", kInStore);
    // One millisecond before the time-out the attempt is still waiting, and at the time-out it
    // ends.
    app.advance(ZQShop::kTimeout - 1ms);
    EXPECT_TRUE(game->engine.dialogs.isActivityIndicatorShown());
    app.advance(1ms);
    answer("OK");

    game->buy("door", kInStore);
    // The list arrives while this attempt waits, and the purchase goes on to its question.
    game->store.setBehaviour(normal);
    answer("Buy");
    app.advance(ZQShop::kTimeout);
    // The quiet attempt ends without a dialog and as not bought. The one that was not quiet
    // reports the product as not available, which is the single dialog answered with OK above.
    EXPECT_EQ(game->outcomes, (Lines{"not bought door", "not available pack", "bought door"}));
    EXPECT_EQ(app.alertTitle(), "");
}

TEST_F(ZQShopTest, AProductThatTheStoreDoesNotListIsNotAvailable)
{
    // Withdrawn before the list arrives. An identifier in the catalogue is not enough if the store
    // does not list it.
    launch().store.withdraw("id.pack");
    game->buy("pack", kInStore);
    answer("OK");
    EXPECT_EQ(game->outcomes, Lines{"not available pack"});
}

TEST_F(ZQShopTest, AnAnswerAfterTheTimeOutIsStillGranted)
{
    launch();
    payFor("pack");
    app.advance(ZQShop::kTimeout);
    game->store.setBehaviour(normal);
    app.advance();
    // The time-out ends only the attempt. The payment still counts when it arrives, so the
    // purchase has two outcomes and the coins go from 100 to 1100.
    EXPECT_EQ(game->outcomes, (Lines{"not bought pack", "bought pack"}));
    EXPECT_EQ(savedCoins(), 1100);
}

TEST_F(ZQShopTest, ALateAnswerEndsNoOtherAttempt)
{
    // The pack times out first, so its late purchase adds an outcome and 1000 coins, while its
    // late cancellation adds nothing. The next attempt then times out at its own moment and is
    // still granted when its question is answered. With the pack bought twice this makes 100 +
    // 1000 + 1000 = 2100 coins.
    const struct {
        const char* answer; ///< Held back until the pack's time-out has passed.
        const char* next;   ///< Bought in the meantime.
        Lines outcomes;
        double coins;
        double keys;
    } cases[]{
        {"Buy", "door", {"not bought pack", "bought pack", "not bought door", "bought door"}, 1100, 1},
        {"Cancel", "door", {"not bought pack", "not bought door", "bought door"}, 100, 1},
        {"Buy", "pack", {"not bought pack", "bought pack", "not bought pack", "bought pack"}, 2100, 0},
        {"Cancel", "pack", {"not bought pack", "not bought pack", "bought pack"}, 1100, 0},
    };
    for (const auto& [late, next, outcomes, coins, keys] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", late, next));
        ASSERT_FALSE(app.files.remove({ZQCredits::kFileName}));
        launch();
        game->buy("pack", kInStore);
        app.advance();
        game->store.setBehaviour(silent);
        answer(late);
        app.advance(ZQShop::kTimeout);

        // The store hears of the next one, and then answers for the pack while the next question stays
        // open.
        game->buy(next, kInStore);
        app.advance(ZQShop::kTimeout / 2);
        game->store.setBehaviour(normal);
        // One millisecond before the next attempt's own time-out. The indicator still being shown
        // proves that the pack's late answer did not end that attempt, even when both are for the
        // same product.
        app.advance(ZQShop::kTimeout / 2 - 1ms);
        EXPECT_EQ(app.alertTitle(), "Test store");
        EXPECT_TRUE(game->engine.dialogs.isActivityIndicatorShown());
        app.advance(1ms);
        EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());

        answer("Buy");
        app.advance(2 * ZQShop::kTimeout);
        EXPECT_EQ(game->outcomes, outcomes);
        EXPECT_EQ(game->credits.getCredits("coins"), coins);
        EXPECT_EQ(game->credits.getCredits("key"), keys);
    }
}

TEST_F(ZQShopTest, ARestoredPurchaseEndsAnAttemptOnlyWhenTheStoreNamesNoRequests)
{
    const struct {
        Requests requests;
        Lines outcomes;
    } cases[]{
        {Requests::named, {"bought door", "not bought door"}},
        // Taken for the answer to the request, the restored door ends it, and the cancellation comes
        // late.
        {Requests::unnamed, {"bought door"}},
    };
    // A first purchase makes the store own the door, so that there is something to restore later.
    launch();
    game->buy("door", kInStore);
    answer("Buy");
    for (const auto& [requests, outcomes] : cases) {
        SCOPED_TRACE(requests == Requests::named ? "named" : "unnamed");
        // Without its saved key the game no longer counts the door as owned, and a new attempt can
        // start while the store still knows the old purchase.
        ASSERT_FALSE(app.files.remove({ZQCredits::kFileName}));
        launch(kStoreiOS, requests);
        game->buy("door", kInStore);
        app.advance();
        game->shop.restore();
        app.advance();
        EXPECT_EQ(game->credits.getCredits("key"), 1);
        // With named requests the restored door leaves the attempt open, and so the indicator
        // stays until the cancellation.
        EXPECT_EQ(game->engine.dialogs.isActivityIndicatorShown(), requests == Requests::named);

        answer("Cancel");
        app.advance(2 * ZQShop::kTimeout);
        EXPECT_EQ(game->outcomes, outcomes);
        EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());
    }
}

// The store delivers one purchase twice, first as restored and then as the answer to the request.
// Both deliveries report the product as bought, but the goods and the purchase event come once.
TEST_F(ZQShopTest, AnAnswerEndsItsAttemptAlsoWhenARestoreHasGrantedItsPurchaseFirst)
{
    const struct {
        const char* product;
        bool diskIsFull; ///< When the store delivers it, so that the first grant waits for the disk.
        double coins;
        double keys;
    } cases[]{
        {"door", false, 100, 1},
        {"pack", true, 1100, 0},
    };
    for (const auto& [product, diskIsFull, coins, keys] : cases) {
        SCOPED_TRACE(product);
        ASSERT_FALSE(app.files.remove({ZQCredits::kFileName}));
        launch(kStoreiOS, Requests::restoredFirst);
        payFor(product);
        // Set after the payment and before the delivery, so that the grant itself is what cannot
        // be saved.
        app.files.diskIsFull = diskIsFull;
        game->store.setBehaviour(normal);
        app.advance();

        const auto bought = fmt::format("bought {}", product);
        EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());
        EXPECT_EQ(game->outcomes, (Lines{bought, bought}));
        app.files.diskIsFull = false;
        app.advance(2 * ZQShop::kTimeout);
        EXPECT_EQ(game->outcomes, (Lines{bought, bought}));
        const auto id = *game->products.getProduct(product)->productId;
        EXPECT_EQ(std::ranges::count(game->events, "shopIAPPurchased-" + id), 1);

        // Leaving the game saves what was held back by the full disk, after which the store has
        // nothing left to deliver at the next launch.
        app.engine().exit();
        EXPECT_EQ(game->store.unfinishedCount(), 0);
        launch();
        app.advance();
        EXPECT_EQ(game->outcomes, Lines{});
        EXPECT_EQ(savedCoins(), coins);
        EXPECT_EQ(saved(ZQCredits::kFileName)["key"], keys);
    }
}

// The door starts at zero and the pack half a time-out later. The door is answered in time. The
// pack must end a full time-out after its own start, not when the door's would have run out.
TEST_F(ZQShopTest, AttemptsThatWaitSideBySideTimeOutEachInItsTurn)
{
    launch();
    app.advance();
    game->store.setBehaviour(silent);
    game->buy("door", {.viaIAP = true, .quiet = true});
    app.advance(ZQShop::kTimeout / 2);
    game->buy("pack", kInStore);
    game->store.setBehaviour(normal);
    answer("Buy");
    EXPECT_EQ(game->outcomes, Lines{"bought door"});
    // The door was quiet, so the indicator belongs to the pack and outlasts the door's purchase.
    EXPECT_TRUE(game->engine.dialogs.isActivityIndicatorShown());

    app.advance(ZQShop::kTimeout - 1ms);
    EXPECT_EQ(game->outcomes, Lines{"bought door"});
    app.advance(1ms);
    EXPECT_EQ(game->outcomes, (Lines{"bought door", "not bought pack"}));
    EXPECT_FALSE(game->engine.dialogs.isActivityIndicatorShown());

    // Cancelled after its end, the pack's attempt has nothing more to say.
    answer("Cancel");
    EXPECT_EQ(game->outcomes, (Lines{"bought door", "not bought pack"}));
}

TEST_F(ZQShopTest, APurchaseCutOffByACrashArrivesOnceAtTheNextLaunch)
{
    launch();
    payFor("pack");
    // The first launch receives the held transaction and the second must find nothing more, so the
    // coins are 1100 both times and not 2100.
    for (int launches = 0; launches < 2; ++launches) {
        launch();
        app.advance();
        EXPECT_EQ(savedCoins(), 1100);
    }
}

TEST_F(ZQShopTest, AStorePurchaseIsGrantedOnceAcrossLaunches)
{
    using Documents = std::map<std::string, std::string>;
    const auto* const ledger = TestStore::kLedgerFile;

    // As a kill leaves them at the moment of the grant, before the store has heard of it.
    Documents atTheGrant;
    // Copies both files from inside the notification. At that moment the credits file already
    // holds the coins together with their transaction.
    launch().subscriptions.push_back(game->notification.register_<ShopNotificationDidBuy>([&](const auto&) {
        for (const auto* file : {ZQCredits::kFileName, ledger})
            atTheGrant[file] = app.files.get(file);
    }));
    game->buy("pack", kInStore);
    answer("Buy");

    // In the first row the saved transaction tells the game that the delivery is a repeat, so it
    // is finished without an outcome. In the second no transactions are listed, so the delivery is
    // granted: 100 + 1000 = 1100.
    const struct {
        const char* name;
        Documents documents;
        Lines outcomes; ///< At the launch after them.
    } cases[]{
        {"killed at the grant", atTheGrant, {}},
        {"left by an older version",
         {{ZQCredits::kFileName, R"({"coins": 100, "map": 1, "future": [1]})"},
          {ledger, R"({"owned": [], "unfinished": ["id.pack"]})"}},
         {"bought pack"}},
    };
    for (const auto& [name, documents, outcomes] : cases) {
        SCOPED_TRACE(name);
        for (const auto& [file, content] : documents)
            app.files.put(file, content);
        for (int launches = 0; launches < 2; ++launches) {
            launch();
            app.advance();
            EXPECT_EQ(game->outcomes, launches == 0 ? outcomes : Lines{});
            EXPECT_EQ(savedCoins(), 1100);
            EXPECT_EQ(game->store.unfinishedCount(), 0);
        }
        // A credits file without a list of transactions is not damage.
        EXPECT_FALSE(app.files.exists({std::string{ZQCredits::kFileName} + ".damaged"}));
    }
    EXPECT_EQ(saved(ZQCredits::kFileName)["future"], nlohmann::json::array({1}));
}

// Starts each test with a paid pack that was granted in memory but could not be saved. The disk
// has room again at the end, yet nothing has been written since.
struct ZQShopOnAFullDisk : ZQShopTest {
    ZQShopOnAFullDisk()
    {
        launch();
        payFor("pack");
        app.files.diskIsFull = true;
        game->store.setBehaviour(normal);
        app.advance();
        // Starting the bridge again can bring up the unfinished transaction a second time. It must
        // not be granted twice while its first grant still waits for the disk.
        game->bridge.init();
        app.advance();
        app.files.diskIsFull = false;
    }
};

TEST_F(ZQShopOnAFullDisk, AGrantThatNeverReachedTheDiskIsDeliveredAgainAtTheNextLaunchOnly)
{
    EXPECT_EQ(game->credits.getCredits("coins"), 1100);
    EXPECT_EQ(game->outcomes, Lines{"bought pack"});
    EXPECT_EQ(savedCoins(), 100);
    // No exit comes first, so the 1100 coins in memory are lost. The file still says 100, and the
    // transaction left open brings the pack again.
    launch();
    app.advance();
    EXPECT_EQ(savedCoins(), 1100);
}

TEST_F(ZQShopOnAFullDisk, ALaterSaveFinishesTheTransaction)
{
    // The transaction stays open as long as the grant is not on disk. The exit saves it, so the
    // next launch has the coins and receives no delivery.
    EXPECT_EQ(game->store.unfinishedCount(), 1);
    app.engine().exit();
    launch();
    app.advance();
    EXPECT_EQ(savedCoins(), 1100);
    EXPECT_EQ(game->outcomes, Lines{});
}

TEST_F(ZQShopTest, RestoringBringsBackOnlyWhatIsNotConsumable)
{
    launch();
    for (const auto* key : {"pack", "door"}) {
        game->buy(key, kInStore);
        answer("Buy");
    }
    // Removes the bought goods from the game while the store keeps its record of the purchases.
    ASSERT_FALSE(app.files.remove({ZQCredits::kFileName}));

    launch().store.setBehaviour(refusing);
    game->shop.restore();
    EXPECT_TRUE(app.shows("Restoring your purchases is currently not available, please try again later"));
    answer("OK");
    game->store.setBehaviour(normal);
    game->shop.restore();
    app.advance();
    // The refused attempt names no product. The second brings back the door alone: the pack is
    // consumable, so the coins stay at their default of 100.
    EXPECT_EQ(game->outcomes, (Lines{"not bought", "bought door"}));
    EXPECT_EQ(game->credits.getCredits("key"), 1);
    EXPECT_EQ(savedCoins(), 100);
}

TEST_F(ZQShopTest, AProductThatTheCatalogueLacksGrantsNothing)
{
    // Bought directly at the store, past the shop and its check of the catalogue.
    launch().store.purchase({"id.other"});
    answer("Buy");
    EXPECT_TRUE(
        app.system.printed("ERROR : ZQShop : transactionComplete - product for id id.other not found!"));
    EXPECT_EQ(game->outcomes, Lines{"not bought"});
    // Finished although nothing was granted, so the store does not deliver it again at each
    // launch.
    EXPECT_EQ(game->store.unfinishedCount(), 0);
}

} // namespace
} // namespace zq
