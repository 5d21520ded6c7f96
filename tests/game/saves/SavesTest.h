#pragma once

#include "game/Kelvane.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kelvane {

/// The whole game on real files, on the platform where it keeps the most of them.
struct SavesTest : testing::Test {
    /// The content of files, by their names.
    using Documents = std::map<std::string, std::string>;

    test::Harness app{{.platform = "iPhone OS"}};
    Kelvane* game = nullptr;

    /// Ends an earlier launch as a crash would.
    void launch()
    {
        app.system.console.clear();
        game = &static_cast<Kelvane&>(app.boot(programInfo()));
    }

    void buyWithCoins(const char* product) { game->zq.shop.buy(game->zq.productManager.getProduct(product)); }

    /// The store delivers the product when time next advances.
    void payInStore(const char* product)
    {
        game->zq.shop.buy(game->zq.productManager.getProduct(product), {.viaIAP = true});
        app.advance();
        app.answerAlert("Buy");
    }

    void winAFight()
    {
        game->gameState.saveGame(
            {.lives = 30, .maxLives = 120, .victory = true, .highScoreCategory = kHighScoreCategoryEasy});
    }

    /// Changes all that the game saves, and leaves it 1200 - 40 coins richer.
    void playAndExit()
    {
        for (const auto* product : {kProductCoinsPack1, kProductRemoveAds}) {
            if (!game->zq.productManager.getProduct(product)->alreadyBoughtProduct())
                payInStore(product);
            app.advance();
        }
        buyWithCoins(kProductCoffeeCoins);
        winAFight();
        game->zq.achievementsManager.postEvent(kAchievementEvent, 1.0);
        app.engine().exit();
    }

    /// Closes every alert on show with its first button. Returns what they said, in order.
    std::vector<engine::Alert> answerAlerts()
    {
        std::vector<engine::Alert> told;
        while (const auto* alert = app.engine().dialogs.alert()) {
            told.push_back(*alert);
            app.answerAlert(alert->buttons.front());
        }
        return told;
    }

    [[nodiscard]] double coins() const { return game->zq.credits.getCredits(kCreditCoins).value(); }
    [[nodiscard]] int highScore() const
    {
        return game->highScoreManager.getHighScoreForCategory(kHighScoreCategoryEasy);
    }

    [[nodiscard]] Documents documents() const
    {
        Documents found;
        for (const auto& entry : std::filesystem::directory_iterator{app.files.pathOf({"."})})
            found[entry.path().filename()] = app.files.get(entry.path().filename());
        return found;
    }

    /// Ends the game, and leaves it exactly these documents.
    void setDocuments(const Documents& wanted)
    {
        app.restart();
        for (const auto& [name, content] : documents())
            std::filesystem::remove_all(app.files.pathOf({name}));
        for (const auto& [name, content] : wanted)
            app.files.put(name, content);
    }
};

} // namespace kelvane
