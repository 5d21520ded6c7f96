/*
 * Checks the score, life, coins and credits of a run against a fully booted game. The tests pass
 * FightReport values to saveGame() instead of playing fights, then read the outcome back from the
 * run, the credit store and the high scores. The fixture's accessors go through the game pointer,
 * so after a further boot() they reach the newest instance. Settings and files that a run depends
 * on are written before initGame() or boot() reads them.
 */
#include "game/GameState.h"

#include "game/Choices.h"
#include "game/Kelvane.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

// app is declared before game because the initializer of game already calls boot(), which needs a
// constructed harness. boot() also assigns game itself, so a later call moves the pointer, while a
// reference taken earlier still means the old instance.
struct GameStateTest : testing::Test {
    test::Harness app;
    Kelvane* game = &boot();

    Kelvane& boot() { return *(game = &static_cast<Kelvane&>(app.boot(programInfo()))); }
    GameState& run() { return game->gameState; }
    ZQCredits& credits() { return game->zq.credits; }
    int best() { return game->highScoreManager.getHighScoreForCategory(kHighScoreCategoryEasy); }
};

constexpr ZQBuyOptions kInStore{.viaIAP = true};
const FightReport kWin{
    .lives = 30, .maxLives = 120, .victory = true, .highScoreCategory = kHighScoreCategoryEasy};

TEST_F(GameStateTest, EachLadderIsCompleteAfterItsLastFightAndPaysByMode)
{
    const struct {
        CharacterId character;
        GameMode mode;
        std::vector<CharacterId> opponents;
        int score;
        int coins;
    } ladders[]{
        {kCharacterNerd,
         kGameModeEasy,
         {kCharacterTeacher, kCharacterFootballer, kCharacterCheerleader, kCharacterPrincipal},
         2500,
         90},
        {kCharacterPrincipal,
         kGameModeHard,
         {kCharacterNerd, kCharacterCheerleader, kCharacterFootballer, kCharacterTeacher,
          kCharacterPrincipal},
         12000,
         525},
        {kCharacterTeacher,
         kGameModeNormal,
         {kCharacterNerd, kCharacterCheerleader, kCharacterFootballer, kCharacterPrincipal},
         5000,
         200},
        {kCharacterCheerleader,
         kGameModeNormal,
         {kCharacterFootballer, kCharacterNerd, kCharacterTeacher, kCharacterPrincipal},
         5000,
         200},
        {kCharacterFootballer,
         kGameModeHard,
         {kCharacterCheerleader, kCharacterTeacher, kCharacterNerd, kCharacterPrincipal},
         7500,
         325},
        {kCharacterJanitor,
         kGameModeEasy,
         {kCharacterTeacher, kCharacterFootballer, kCharacterCheerleader, kCharacterPrincipal},
         2500,
         90},
    };
    for (const auto& ladder : ladders) {
        SCOPED_TRACE(nameOf(ladder.character));
        // Character and mode are stored first because initGame() sets up the ladder from them.
        setCurrentCharacter(game->zq.settings, ladder.character);
        setCurrentGameMode(game->zq.settings, ladder.mode);
        run().initGame();

        std::vector<CharacterId> opponents;
        int coins = 0;
        // The body runs before goToNextLevel() is asked, so the last opponent is recorded too. An
        // empty list marks the first fight, the one expected to have an opening story.
        do {
            EXPECT_FALSE(run().complete());
            EXPECT_EQ(run().level().storyIndex.has_value(), opponents.empty());
            opponents.push_back(run().level().oponent);
            run().saveGame(kWin);
            // getCoins() covers the latest fight, so the ladder's pay has to be summed here.
            // value() throws if a win paid nothing.
            coins += run().getCoins().value();
            EXPECT_EQ(run().level().endStoryIndex == 2, run().complete());
        } while (run().levels().goToNextLevel());

        EXPECT_TRUE(run().complete());
        EXPECT_EQ(opponents, ladder.opponents);
        EXPECT_EQ(run().totalScore(), ladder.score);
        EXPECT_EQ(coins, ladder.coins);
    }
}

TEST_F(GameStateTest, ADefeatKeepsOnlyItsBonusesAndAContinueRefillsLife)
{
    run().saveGame(kWin);
    EXPECT_EQ(run().currentLifePercent(), 0.25);
    run().saveGame(
        {.lives = 0, .maxLives = 120, .attackBonus = 10.3, .defenseBonus = 20.3, .criticalBonus = 100});
    // The bonuses add up to 10.3 + 20.3 + 100 = 130.6, which counts as 131. Rounding them one by
    // one would give 130.
    EXPECT_EQ(run().totalScore(), 250 + 131);
    EXPECT_FALSE(run().victory());
    EXPECT_EQ(run().getCoins(), std::nullopt);

    credits().setCredits(kCreditContinue, 1);
    // A continue is not offered through canUseCredit(), even with one in stock and no life left,
    // yet useCredit() spends it and restores all 120 lives.
    EXPECT_FALSE(run().canUseCredit(kCreditContinue));
    run().useCredit(kCreditContinue);
    EXPECT_EQ(run().currentLife(), 120);
    EXPECT_EQ(credits().getCredits(kCreditContinue), 0);
}

TEST_F(GameStateTest, HealingNeedsStockAWoundAndAFightToCome)
{
    credits().setCredits(kCreditBandage, 2.5);
    credits().setCredits(kCreditFirstAid, 2);
    EXPECT_FALSE(run().canUseCredit(kCreditBandage));

    run().saveGame(kWin);
    // A bandage heals half of the maximum: 30 + 60 = 90. The second would reach 150 and is capped
    // at 120, and the stock falls from 2.5 to 0.5.
    run().useCredit(kCreditBandage);
    EXPECT_EQ(run().currentLife(), 90);
    EXPECT_TRUE(run().canUseCredit(kCreditBandage));
    run().useCredit(kCreditBandage);
    EXPECT_EQ(run().currentLifePercent(), 1);
    EXPECT_FALSE(run().canUseCredit(kCreditFirstAid));

    run().saveGame(kWin);
    // The win has put life back to 30, but half a bandage is less than one whole credit, so the
    // wound alone does not allow its use.
    EXPECT_FALSE(run().canUseCredit(kCreditBandage));
    run().useCredit(kCreditFirstAid);
    EXPECT_EQ(run().currentLife(), 120);

    // Winning the fourth fight ends the ladder, so the remaining first aid kit is refused although
    // the player is wounded.
    run().levels().setLevel(4);
    run().saveGame(kWin);
    EXPECT_FALSE(run().canUseCredit(kCreditFirstAid));
}

TEST_F(GameStateTest, ANewRunResetsAllButThePowerUp)
{
    credits().setCredits(kCreditCoffee, 1);
    credits().setCredits(kCreditEnergyDrink, 1);
    run().useCredit(kCreditEnergyDrink);
    run().saveGame(kWin);
    game->zq.settings.write(kCounterTutorialCount, 6);

    run().initGame();
    EXPECT_EQ(run().currentLife(), std::nullopt);
    EXPECT_EQ(run().currentLifePercent(), 1);
    EXPECT_EQ(game->zq.settings.read<int>(kCounterTutorialCount), 0);
    // The energy drink stays in use across initGame() and blocks the coffee that is in stock. Once
    // it is removed the coffee is free, but the one energy drink is already spent.
    EXPECT_TRUE(run().isUsingCredit(kCreditEnergyDrink));
    EXPECT_EQ(run().getStatusPowerUp(), (BonusPoints{3, 3, 3, 3}));
    EXPECT_FALSE(run().canUseCredit(kCreditCoffee));

    run().removePowerUps();
    EXPECT_EQ(run().getStatusPowerUp(), BonusPoints{});
    EXPECT_TRUE(run().canUseCredit(kCreditCoffee));
    EXPECT_FALSE(run().canUseCredit(kCreditEnergyDrink));
}

TEST_F(GameStateTest, TheBestTotalSurvivesARestartAndEveryTotalIsPosted)
{
    run().saveGame(kWin);
    run().saveGame(kWin);
    app.engine().exit();

    app.system.platform = "iPhone OS";
    boot().gameState.saveGame(kWin);
    // The first instance reached 250 + 250 = 500. The new run totals 250, which leaves the best
    // untouched but is still what the leaderboard shows.
    EXPECT_EQ(best(), 500);
    EXPECT_EQ(game->highScoreManager.getHighScoreForCategory(kHighScoreCategoryHard), 0);
    game->zq.gameNetwork.showLeaderboard();
    EXPECT_TRUE(app.shows("Easy: 250"));
}

TEST_F(GameStateTest, NoSavedHighScoreBreaksARun)
{
    // Saved values of the wrong type or below the new total give way to 250. 300.6 is rounded to
    // 301 and beats it, and 1e300 is held at the largest int instead of overflowing.
    for (const auto& [saved, expected] :
         {std::pair{"[]", 250},
          {R"({"kHighScoreCategoryEasy": "top"})", 250},
          {R"({"kHighScoreCategoryEasy": -1e300})", 250},
          {R"({"kHighScoreCategoryEasy": 300.6})", 301},
          {R"({"kHighScoreCategoryEasy": 1e300})", std::numeric_limits<int>::max()}}) {
        app.files.put(ZQSettingsFile::kFileName, std::string{R"({"kHighScoresSettingsKey":)"} + saved + "}");
        boot().gameState.saveGame(kWin);
        EXPECT_EQ(best(), expected) << saved;
    }
}

TEST_F(GameStateTest, AllThatIsForSaleCanBeBoughtAndSurvivesACrash)
{
    const auto& products = game->zq.productManager;
    for (const auto& [key, entry] : game->config.configZQProducts) {
        // Products that charge credits wait for the second loop, so that the coin packs have been
        // paid out before anything is bought with coins.
        if (!entry.chargeCredits.empty())
            continue;
        game->zq.shop.buy(products.getProduct(key), kInStore);
        app.advance();
        app.answerAlert("Buy");
        app.advance();
    }
    for (const auto& [key, entry] : game->config.configZQProducts)
        if (!entry.chargeCredits.empty())
            game->zq.shop.buy(products.getProduct(key));

    // Booting without engine().exit() means that only what the purchases already stored can be
    // found again. Each item counts 6: five from the store and one for coins.
    boot();
    EXPECT_EQ(credits().getCredits(kCreditCoins), 7800 - 3080);
    for (const auto* item : {kCreditCoffee, kCreditEnergyDrink, kCreditBandage, kCreditFirstAid})
        EXPECT_EQ(credits().getCredits(item), 6) << item;
    for (const auto* mark : {kCreditNoAds, kCreditHardMode, kCreditPrincipal, kCreditContinue})
        EXPECT_EQ(credits().getCredits(mark), 1) << mark;
}

} // namespace
} // namespace kelvane
