#include "desktop/services/TestStore.h"
#include "tests/game/saves/SavesTest.h"
#include "tests/support/Fork.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace kelvane {
namespace {

using nlohmann::json;
using testing::AnyOf;
using Balances = std::map<std::string, double>;

/// Bought in this order, again and again. The pack pays for the rest.
constexpr std::array kShoppingList{kProductCoinsPack2, kProductCoffeeCoins,   kProductContinue,
                                   kProductBandageIAP, kProductFirstAidCoins, kProductEnergyDrinkCoins};

// What the doomed process reports.
constexpr char kPaid = 'p';
constexpr char kBought = 'b';

struct KilledGame : SavesTest {
    const ZQProductsConfig catalogue = ZQConfig{{}, ZQDevices{app.system}}.configZQProducts;
    engine::Random random{1};

    static const char* purchaseNumber(std::size_t number)
    {
        return kShoppingList.at(number % kShoppingList.size());
    }

    void buyAndSaveForever(const test::Fork::Report& report)
    {
        launch();
        for (std::size_t number = 0;; ++number) {
            const auto* product = purchaseNumber(number);
            if (catalogue.at(product).chargeCredits.empty()) {
                payInStore(product);
                report(kPaid);
                app.advance();
            } else {
                buyWithCoins(product);
            }
            report(kBought);

            winAFight();
            game->zq.db.execute("REPLACE INTO achievements (id, points) VALUES ('coins', ?)", {coins()});
            app.suspend();
            app.resume();
        }
    }

    /// Anywhere from its start-up to the second round of the list. Returns its reports.
    std::string killAtARandomMoment()
    {
        app.restart();
        test::Fork process{[this](const auto& report) { buyAndSaveForever(report); }};
        process.waitForReports(static_cast<std::size_t>(random.integer(0, 9)));
        std::this_thread::sleep_for(std::chrono::microseconds{random.integer(0, 10'000)});
        return process.kill();
    }

    [[nodiscard]] Balances afterBuying(const char* product, Balances balances) const
    {
        for (const auto& [credit, quantity] : catalogue.at(product).chargeCredits)
            balances.at(credit) -= quantity;
        for (const auto& [credit, quantity] : catalogue.at(product).purchaseCredits)
            balances.at(credit) += quantity;
        return balances;
    }

    [[nodiscard]] json saved(const char* file) const { return json::parse(app.files.get(file)); }
    [[nodiscard]] Balances savedBalances() const
    {
        Balances balances;
        const auto file = saved(ZQCredits::kFileName);
        for (const auto& [name, value] : file.items())
            if (value.is_number())
                balances[name] = value;
        return balances;
    }
};

TEST_F(KilledGame, LeavesFilesThatLoadAndEveryPurchaseWholeOrAbsent)
{
    launch();
    playAndExit();

    for (int round = 1; round <= 200; ++round) {
        auto without = savedBalances();
        const int best = highScore();
        const auto reports = killAtARandomMoment();
        SCOPED_TRACE(fmt::format("Round {}, killed after \"{}\"", round, reports));

        // All that was reported as bought is there. Only the purchase under way is in doubt.
        const auto bought = static_cast<std::size_t>(std::ranges::count(reports, kBought));
        for (std::size_t number = 0; number < bought; ++number)
            without = afterBuying(purchaseNumber(number), without);
        const auto* underWay = purchaseNumber(bought);
        const auto with = afterBuying(underWay, without);
        const auto left = savedBalances();
        ASSERT_THAT(left, AnyOf(without, with));

        // What was paid for has been granted, or the store still owes it. Once the store has delivered
        // it again, it has been granted exactly once, even when the kill came between the grant and
        // the store's record of it.
        const bool owed = !saved(desktop::TestStore::kLedgerFile).at("unfinished").empty();
        if (reports.ends_with(kPaid) && !owed) {
            ASSERT_EQ(left, with);
        }

        launch();
        ASSERT_EQ(savedBalances(), owed ? with : left);
        ASSERT_TRUE(saved(desktop::TestStore::kLedgerFile).at("unfinished").empty());
        ASSERT_GE(highScore(), best);
        ASSERT_THAT(app.system.console, testing::Each(testing::Not(testing::ContainsRegex("damaged|ZQDB"))));
    }
}

} // namespace
} // namespace kelvane
