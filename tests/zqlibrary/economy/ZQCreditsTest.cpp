/*
 * Runs credit balances, exchanges and the product catalogue on the files of a test harness, and
 * judges them by return values, by the text of the credits file and by what is printed. Launching
 * again builds a new Wallet on the same files, so a second launch plays the restart after a crash
 * and shows what had reached the disk. Saved text is often compared whole, so the order of keys
 * and the form of numbers count as much as the balances. Rows of a table share one harness, so a
 * row starts from the files of the row before unless it replaces them.
 */
#include "zqlibrary/economy/ZQCredits.h"

#include "engine/core/Json.h"
#include "tests/zqlibrary/economy/EconomyTest.h"
#include "zqlibrary/economy/ZQProducts.h"

#include <filesystem>

namespace zq {
namespace {

// The default launch has 2 coins and no keys. Without counts a balance may be negative or
// fractional, which the tests of plain balances rely on; tests of the upper limit pass counts of
// their own.
struct Wallet : test::Foundation {
    explicit Wallet(test::Harness& app,
                    const std::optional<ZQCreditsConfig>& config = ZQCreditsConfig{{"coins", 2}, {"key", 0}},
                    const std::optional<ZQCreditsCounts>& counts = std::nullopt)
        : Foundation{app}, credits{tableToFile, engine.bus, engine.system, config, counts}
    {
    }

    ZQCredits credits;
};

using ZQCreditsTest = test::EconomyTest<Wallet>;
constexpr auto& kFile = ZQCredits::kFileName;

TEST_F(ZQCreditsTest, EveryChangeSurvivesACrashAndNewCreditsGetTheirDefaults)
{
    auto& credits = launch().credits;
    // The defaults are on disk right after the launch, before the first change.
    EXPECT_EQ(saved(kFile).dump(), R"({"coins":2,"key":0})");
    // 2 - 5 gives -3: without counts nothing stops a balance at zero.
    EXPECT_EQ(credits.removeCredits("coins", 5), -3);
    EXPECT_EQ(credits.addCredits("key"), 1);
    credits.setCredits("dust", 0.5);

    // The second launch has other defaults. Coins keep -3 rather than going back to 2, gems are
    // new and start at 7, and dust and key stay although these defaults do not name them.
    launch(ZQCreditsConfig{{"coins", 2}, {"gems", 7}});
    EXPECT_EQ(saved(kFile).dump(), R"({"coins":-3,"dust":0.5,"gems":7,"key":1})");
}

TEST_F(ZQCreditsTest, ACreditWithoutABalanceStopsTheProgramAndChangesNothing)
{
    auto& credits = launch().credits;
    // Reading an unknown credit is harmless and gives no value, while changing one stops the
    // program.
    EXPECT_EQ(credits.getCredits("gems"), std::nullopt);
    EXPECT_THAT([&] { credits.removeCredits("gems"); },
                test::stopsWith("ERROR : ZQCredits : removeCredits - credits currentValue not found"));
    // The charge alone would succeed. Coins still being 2 afterwards shows that a failing grant
    // leaves no half-done exchange behind.
    const std::vector<ZQCreditAmount> charge{{"coins", 1}};
    const std::vector<ZQCreditAmount> grant{{"gems", 1}};
    EXPECT_THAT([&] { credits.exchange(charge, grant); },
                test::stopsWith("ERROR : ZQCredits : addCredits - credits currentValue not found"));
    EXPECT_EQ(credits.getCredits("coins"), 2);
}

TEST_F(ZQCreditsTest, DamageIsKeptAndWhatIsGoodStays)
{
    // One entry of each kind: coins has the wrong type and falls back to its default of 2, key is
    // good and stays 1, and future is unknown but kept as it is. The text as found goes to the
    // copy.
    const auto content = R"({"coins": "many", "key": 1, "future": [1]})";
    app.files.put(kFile, content);
    launch();
    EXPECT_EQ(saved(kFile), R"({"coins": 2, "key": 1, "future": [1]})"_json);
    EXPECT_EQ(app.files.get("ZQCreditsFile.json.damaged"), content);
}

TEST_F(ZQCreditsTest, TheGrantedTransactionsAreWrittenBackWhereAndAsTheyWere)
{
    // An entry that is not text is dropped from the list, and a list of the wrong type is dropped
    // whole, both with a copy of the damaged file. A null list also goes, but does not count as
    // damage.
    const struct {
        const char* saved;
        const char* written; ///< Empty when it is what was saved.
        bool damaged;
    } cases[]{
        {R"({"coins": 5, "key": 1})", "", false},
        {R"({"ZQCreditsStoreTransactions": ["t1", "t2"], "coins": 5, "key": 1})", "", false},
        {R"({"ZQCreditsStoreTransactions": [], "coins": 5, "key": 1})", "", false},
        {R"({"ZQCreditsStoreTransactions": ["t1", 7], "coins": 5, "key": 1})",
         R"({"ZQCreditsStoreTransactions": ["t1"], "coins": 5, "key": 1})", true},
        {R"({"ZQCreditsStoreTransactions": "t1", "coins": 5, "key": 1})", R"({"coins": 5, "key": 1})", true},
        {R"({"ZQCreditsStoreTransactions": null, "coins": 5, "key": 1})", R"({"coins": 5, "key": 1})", false},
    };
    const auto copy = app.files.pathOf({std::string{kFile} + ".damaged"});
    for (const auto& [saved, written, damaged] : cases) {
        SCOPED_TRACE(saved);
        // A copy left by an earlier row would make the rows that expect none fail.
        std::filesystem::remove(copy);
        // As the game writes it.
        const auto before = engine::toJsonText(nlohmann::json::parse(saved));
        app.files.put(kFile, before);

        auto& credits = launch().credits;
        EXPECT_EQ(app.files.get(kFile),
                  *written ? engine::toJsonText(nlohmann::json::parse(written)) : before);
        EXPECT_EQ(std::filesystem::exists(copy), damaged);
        EXPECT_EQ(credits.getCredits("coins"), 5);
        // The expectation comes from the row's own text: only a list that begins with t1 contains
        // this pattern, so the row with a bare "t1" expects false.
        EXPECT_EQ(credits.hasGranted("t1"),
                  std::string_view{saved}.find(R"(["t1")") != std::string_view::npos);

        // A grant lists its transaction last, and a change of balance moves nothing else.
        credits.exchange({}, std::array{ZQCreditAmount{"key", 1}}, "t3");
        credits.setCredits("coins", 4);
        auto expected = nlohmann::json::parse(*written ? written : saved);
        expected["coins"] = 4;
        expected["key"] = 2;
        // In rows without a list, indexing creates a null entry and push_back turns it into an
        // array, so the expected list is then just t3.
        expected[ZQCredits::kGrantedTransactions].push_back("t3");
        EXPECT_EQ(app.files.get(kFile), engine::toJsonText(expected));
        EXPECT_TRUE(launch().credits.hasGranted("t3"));
    }
}

TEST_F(ZQCreditsTest, AnExchangeThatCannotBeSavedLeavesTheFileAsSavedAsItWas)
{
    auto& wallet = launch();
    auto& credits = wallet.credits;
    test::Lines reports;
    const auto failures = wallet.engine.bus.subscribe<SaveFailed>(
        [&](const SaveFailed& failure) { reports.push_back("failed " + failure.fileName); });
    const auto restorations = wallet.engine.bus.subscribe<SaveRestored>(
        [&](const SaveRestored& restored) { reports.push_back("restored " + restored.fileName); });
    const std::vector<ZQCreditAmount> charge{{"coins", 1}};
    const std::vector<ZQCreditAmount> grant{{"key", 1}};
    // Tells whether whenSaved calls back at once. Use it only while the file is saved, because a
    // callback kept for later would refer to a local variable that is gone.
    const auto calledBack = [&] {
        bool called = false;
        credits.whenSaved([&] { called = true; });
        return called;
    };

    // Saved before, and so still: the disk holds all that is in memory.
    app.files.diskIsFull = true;
    // The exchange is undone when its write fails, so memory matches the disk again. The file
    // therefore still counts as saved and no failure is reported.
    EXPECT_FALSE(credits.exchangeIfSaved(charge, grant));
    EXPECT_EQ(credits.getCredits("coins"), 2);
    EXPECT_TRUE(wallet.tableToFile.isSaved(kFile));
    EXPECT_TRUE(calledBack());
    EXPECT_EQ(reports, test::Lines{});

    // Behind before, and so still, until a write gets through.
    credits.addCredits("key");
    // The key added just before stays in memory although it could not be written. Undoing the
    // exchange cannot bring memory level with the disk now, so the callback below has to wait.
    EXPECT_FALSE(credits.exchangeIfSaved(charge, grant));
    bool waited = false;
    credits.whenSaved([&] { waited = true; });
    EXPECT_FALSE(wallet.tableToFile.isSaved(kFile));
    EXPECT_EQ(reports, test::Lines{"failed " + std::string{kFile}});

    app.files.diskIsFull = false;
    // This one write carries the earlier key as well: coins 2 - 1 = 1 and key 0 + 1 + 1 = 2. It
    // also releases the waiting callback and reports the restoration.
    EXPECT_TRUE(credits.exchangeIfSaved(charge, grant));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(wallet.tableToFile.isSaved(kFile));
    EXPECT_EQ(reports, (test::Lines{"failed " + std::string{kFile}, "restored " + std::string{kFile}}));
    EXPECT_EQ(saved(kFile).dump(), R"({"coins":1,"key":2})");
}

TEST_F(ZQCreditsTest, AHugeBalanceNeitherWrapsNorTurnsIntoSomethingUnreadable)
{
    // Both values sit at an edge. Adding 1e308 to 1.7e308 exceeds the range of a double and would
    // give infinity, which JSON cannot express; the key is the largest unsigned 64-bit integer,
    // where adding one would wrap to zero.
    app.files.put(kFile, R"({"coins": 1.7e308, "key": 18446744073709551615})");
    auto& credits = launch().credits;
    credits.addCredits("coins", 1e308);
    credits.addCredits("key");

    auto& reloaded = launch().credits;
    // Lower bounds are enough, since a lost or wrapped balance would fall far below them.
    EXPECT_GE(reloaded.getCredits("coins"), 1.7e308);
    EXPECT_GE(reloaded.getCredits("key"), 1.8e19);
}

TEST_F(ZQCreditsTest, CountsStopAtTheirEndsSoThatPlayNeverWritesWhatLooksDamaged)
{
    const ZQCreditsConfig defaults{{"coins", 2}, {"key", 0}};
    const ZQCreditsCounts counts{.most = 10};
    auto& credits = launch(defaults, counts).credits;
    // 2 + 20 stops at 10, 0 - 3 stops at 0, and 1.6 is stored as the whole number 1.
    EXPECT_EQ(credits.addCredits("coins", 20), 10);
    EXPECT_EQ(credits.removeCredits("key", 3), 0);
    credits.setCredits("key", 1.6);

    // The same counts apply on reading, so this launch would report damage if play had written a
    // value outside them.
    launch(defaults, counts);
    EXPECT_EQ(saved(kFile).dump(), R"({"coins":10,"key":1})");
    EXPECT_FALSE(app.system.printed("damaged"));
}

TEST_F(ZQCreditsTest, AnExchangeCanHoldWhatItGrantsOnlyUpToTheMost)
{
    using Amounts = std::vector<ZQCreditAmount>;
    // Balances start at 10 coins and 9 keys with a most of 10. Charging 2 coins and granting 1
    // ends at 9 and fits, while granting 3 ends at 11 and does not. Paying a key makes no room for
    // a coin. Without counts even 1e300 fits.
    const struct {
        const char* what;
        Amounts charge;
        Amounts grant;
        bool counted;
        bool held;
    } cases[]{
        {"up to the most", {}, {{"key", 1}}, true, true},
        {"past it", {}, {{"key", 2}}, true, false},
        {"what is charged makes room", {{"coins", 2}}, {{"key", 1}, {"coins", 1}}, true, true},
        {"not enough room", {{"coins", 2}}, {{"key", 1}, {"coins", 3}}, true, false},
        {"one credit granted twice", {}, {{"coins", 1}, {"coins", 1}}, true, false},
        {"a charge of another credit", {{"key", 1}}, {{"coins", 1}}, true, false},
        {"balances that count nothing", {}, {{"key", 1e300}}, false, true},
    };
    for (const auto& [what, charge, grant, counted, held] : cases) {
        SCOPED_TRACE(what);
        auto& credits = launch(ZQCreditsConfig{{"coins", 10}, {"key", 9}},
                               counted ? std::optional{ZQCreditsCounts{.most = 10}} : std::nullopt)
                            .credits;
        const auto before = app.files.get(kFile);
        EXPECT_EQ(credits.canHold(charge, grant), held);
        // Asking is not exchanging: the file stays the same, and so the next row finds the same
        // balances.
        EXPECT_EQ(app.files.get(kFile), before);
    }
}

TEST_F(ZQCreditsTest, WithoutDefaultsItWarnsAndRunsOnTheFile)
{
    app.files.put(kFile, R"({"coins": 9})");
    EXPECT_EQ(launch(std::nullopt).credits.getCredits("coins"), 9);
    EXPECT_TRUE(app.system.printed("WARNING : ZQCredits : init - configZQCredits not found!"));
}

TEST_F(ZQCreditsTest, AProductKnowsWhetherItIsOwnedAndAffordable)
{
    auto& credits = launch().credits;
    // Each product lists what it grants, then its price, its store identifier and whether it is
    // consumable. With 2 coins, a price of 2 is affordable and 2.5 is not. A price of 0 gems still
    // fails because gems have no balance, and a product without a price cannot be bought with
    // credits. Owning takes all granted credits, and a consumable does not count as owned.
    const struct {
        const char* what;
        ZQProductConfig product;
        bool bought;
        bool canBuy;
    } cases[]{
        {"exact price", {{{"key", 1}}, {{"coins", 2}}}, false, true},
        {"too dear", {{{"key", 1}}, {{"coins", 2.5}}}, false, false},
        {"one of two prices missing", {{{"key", 1}}, {{"coins", 1}, {"gems", 0}}}, false, false},
        {"no price", {{{"key", 1}}}, false, false},
        {"owned", {{{"coins", 1}}, {{"coins", 1}}}, true, false},
        {"half owned", {{{"coins", 1}, {"gems", 1}}, {{"coins", 1}}}, false, true},
        {"consumable", {{{"coins", 1}}, {{"coins", 1}}, {}, true}, false, true},
        {"grants nothing", {{}, {{"coins", 1}}}, false, true},
    };
    for (const auto& [what, config, bought, canBuy] : cases) {
        const ZQProduct product{what, config, credits};
        EXPECT_EQ(product.alreadyBoughtProduct(), bought) << what;
        EXPECT_EQ(product.canBuyProductWithCredits(), canBuy) << what;
    }
}

TEST_F(ZQCreditsTest, TheCatalogueFindsProductsByKeyAndByStoreIdentifier)
{
    auto& credits = launch().credits;
    const ZQProducts products{credits, ZQProductsConfig{{"door", {{{"key", 1}}, {{"coins", 2}}}},
                                                        {"pack", {{{"coins", 50}}, {}, "id.pack"}}}};
    const auto* pack = products.getProductForId("id.pack");
    EXPECT_EQ(pack, products.getProduct("pack"));
    EXPECT_EQ(pack->purchasedCreditsOfType("coins"), 50);
    // A credit that the product does not charge counts as 0.
    EXPECT_EQ(pack->chargedCreditsOfType("coins"), 0);
    EXPECT_EQ(products.getProduct("door")->quantityChargeCredit("coins"), 2);
    EXPECT_EQ(products.getProductForId(""), nullptr);
    // Only products with a store identifier are listed, so the door is left out.
    EXPECT_EQ(products.getIAPProductsList(), test::Lines{"id.pack"});
    EXPECT_THAT([&] { return ZQProducts(credits, {}).getProduct("pack"); },
                test::stopsWith("ERROR : ZQProduct : getProduct - configZQProducts not found!"));
}

} // namespace
} // namespace zq
