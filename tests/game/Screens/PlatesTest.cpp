#include "game/Screens/ScreenGameOver/GameOverParams.h"
#include "tests/game/support/Player.h"
#include "zqlibrary/economy/ZQCredits.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

using engine::Bounds;

/// Where a plate's picture leaves room for its value, from the picture's ends. The coin of the coin
/// plate is a circle 30 across whose left edge is 3 in from the picture's.
struct Room {
    double left;
    double right;
};
constexpr Room kCoinPlate{33, 7.5};
constexpr Room kAmountPlate{6, 6};
constexpr Room kHighScorePlate{7, 7};

constexpr double kCoinPlateWidth = 106;
constexpr double kAmountPlateWidth = 52;

struct Count {
    int count;
    bool coinPlateAsDrawn; ///< Whether the coin plate shows it at its size, on the plate as drawn.
    bool amountPlateAsDrawn;
};

struct Plates : testing::TestWithParam<engine::Size> {
    /// The game on this screen, with a balance of `count` for coins and for every item.
    static test::HarnessOptions holding(int count)
    {
        const auto balances = fmt::format(
            R"({{"kCreditCoins": {0}, "kCreditCoffee": {0}, "kCreditEnergyDrink": {0},
                 "kCreditBandage": {0}, "kCreditFirstAid": {0}}})",
            count);
        return {.screen = GetParam(), .documents = {{zq::ZQCredits::kFileName, balances}}};
    }

    /// The plate shows the whole count, readable and within its room.
    static void expectFits(test::Player& player, const ZQHolder& plate, int count, Room room)
    {
        const engine::Text& value = plate.label();
        const Bounds shown = value.contentBounds();
        const double pixels =
            value.font().size * value.xScale() * 0.66 * player.app.engine().screen.density();
        const Bounds whole = plate.contentBounds();
        EXPECT_EQ(value.text(), std::to_string(count));
        EXPECT_GE(pixels, 9);
        EXPECT_GE(shown.left, whole.left + room.left);
        EXPECT_LE(shown.right, whole.right - room.right);
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, Plates,
                         testing::Values(engine::Size{480, 320}, engine::Size{960, 640},
                                         engine::Size{2400, 1080}));

TEST_P(Plates, EveryCountFitsItsPlateReadablyAndOneThatFitsAlreadyIsShownAsBefore)
{
    for (const auto& [count, coinPlateAsDrawn, amountPlateAsDrawn] : {
             Count{7, true, true},
             Count{1160, true, true},
             Count{999999, true, false},
             Count{10000000, false, false},
             Count{2147483647, false, false},
         }) {
        SCOPED_TRACE(count);
        test::Player player{holding(count)};
        player.choose("SHOP");
        const auto& coins = dynamic_cast<ZQHolder&>(*player.app.find("coins"));
        expectFits(player, coins, count, kCoinPlate);
        EXPECT_EQ(coins.contentWidth() == kCoinPlateWidth && coins.label().xScale() == 1, coinPlateAsDrawn);
        player.goBack();

        player.goToCharacters();
        player.choose("ITEMS");
        expectFits(player, dynamic_cast<ZQHolder&>(*player.app.find("coins")), count, kCoinPlate);
        const auto& amount =
            dynamic_cast<ZQHolder&>(*test::controlOn(player.browseTo("COFFEE CUP"), "amount"));
        expectFits(player, amount, count, kAmountPlate);
        EXPECT_EQ(amount.contentWidth() == kAmountPlateWidth && amount.label().xScale() == 1,
                  amountPlateAsDrawn);
        player.goBack();

        player.scenes.gotoScene(gameOverScreenModule, {.params = GameOverParams{.highScore = count}});
        player.app.finishSceneChange();
        expectFits(player, dynamic_cast<ZQHolder&>(*player.app.find("coins")), count, kCoinPlate);
        expectFits(player, dynamic_cast<ZQHolder&>(*player.app.find("highScore")), count, kHighScorePlate);
    }
}

} // namespace
} // namespace kelvane
