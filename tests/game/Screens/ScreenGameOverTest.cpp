#include "engine/services/Interstitials.h"
#include "engine/services/SocialNetwork.h"
#include "game/Notifications.h"
#include "tests/game/support/Player.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Results : testing::Test, test::Player {
    /// The value beside each caption that reads so, among the lines in view.
    std::vector<std::string> valuesOf(std::string_view caption)
    {
        std::vector<std::string> values;
        const auto texts = app.texts();
        for (std::size_t index = 0; index + 1 < texts.size(); ++index)
            if (texts[index] == caption)
                values.push_back(texts[index + 1]);
        return values;
    }

    GameOverNotification fight;
    engine::Subscription listening = zq.notification.register_<GameOverNotification>(
        [this](const GameOverNotification& result) { fight = result; });
};

TEST_F(Results, AWholeLadderLeadsFromTheTitleToTheClosingStory)
{
    struct Rung {
        const char* opponent;
        int score;
        int coins;
        CharacterId next;
    };
    goToCharacters();
    startLadder();

    int total = 0;
    int purse = 0;
    for (const auto& [opponent, score, coins, next] : {Rung{"TEACHER", 250, 10, kCharacterFootballer},
                                                       {"QUARTERBACK", 500, 15, kCharacterCheerleader},
                                                       {"CHEERLEADER", 750, 25, kCharacterPrincipal},
                                                       {"PRINCIPAL", 1000, 40, kCharacterJanitor}}) {
        SCOPED_TRACE(opponent);
        const bool isLast = next == kCharacterJanitor;
        ASSERT_EQ(place(), gameScreenModule);
        EXPECT_STREQ(bot.game()->player2().name(), opponent);
        ASSERT_TRUE(bot.playToEnd());
        EXPECT_EQ(place(), isLast ? storyScreenModule : gameOverScreenModule);
        skipStory();
        if (isLast)
            app.answerAlert(program.config.configZQRating.rateLaterButton);

        total += score + fight.attackBonus + fight.defenseBonus + fight.criticalBonus;
        purse += coins;
        EXPECT_TRUE(app.shows("YOU WIN!"));
        EXPECT_TRUE(app.shows(isLast ? "SOON..." : "NEXT UP!"));
        EXPECT_TRUE(app.shows(nameOf(next)));
        EXPECT_EQ(plate("coins"), std::to_string(purse));
        EXPECT_EQ(plate("highScore"), std::to_string(total));
        EXPECT_EQ(copiesPlaying(kBGMMenu), 1);
        EXPECT_EQ(copiesPlaying(kBGMStory) + copiesPlaying(kBGMLoopGame), 0);

        scrollDown();
        EXPECT_THAT(valuesOf("SCORE"), ElementsAre(std::to_string(total), std::to_string(score)));
        EXPECT_THAT(valuesOf("ATK BONUS"), ElementsAre(std::to_string(fight.attackBonus)));
        EXPECT_THAT(valuesOf("DEF BONUS"), ElementsAre(std::to_string(fight.defenseBonus)));
        EXPECT_THAT(valuesOf("CRIT BONUS"), ElementsAre(std::to_string(fight.criticalBonus)));
        EXPECT_THAT(valuesOf("COINS EARNED"), ElementsAre(std::to_string(coins)));
        choose("NEXT");
    }

    EXPECT_EQ(place(), preGameScreenModule);
    EXPECT_EQ(zq.settings.read<int>(kCompletedGame), 1);
    EXPECT_TRUE(recorded("GameWin - kCharacterNerd - kGameModeEasy"));
}

TEST_F(Results, ADefeatOnTheLastLevelEndsTheRunWithoutAStory)
{
    startFight({.level = 4});
    getKnockedOut();
    ASSERT_TRUE(bot.playToEnd());

    EXPECT_TRUE(app.shows("GAME OVER"));
    EXPECT_FALSE(app.shows("NEXT UP!") || app.shows("SOON..."));
    scrollDown();
    EXPECT_FALSE(app.shows("COINS EARNED"));
    EXPECT_EQ(plate("coins"), "0");
    EXPECT_TRUE(recorded("GameEnd -kCharacterNerd - kGameModeNormal - 4"));
    choose("NEXT");
    EXPECT_EQ(place(), preGameScreenModule);
}

TEST_F(Results, HomeAndTheBackKeyAskFirst)
{
    scenes.gotoScene(gameOverScreenModule);
    app.finishSceneChange();
    EXPECT_EQ(plate("highScore"), "2444401");
    EXPECT_TRUE(recorded("gameOver-100000"));

    choose("HOME");
    app.answerAlert("Cancel");
    app.finishSceneChange();
    EXPECT_EQ(place(), gameOverScreenModule);

    goBack();
    EXPECT_EQ(app.alertTitle(), "Are you sure?");
    app.answerAlert("Confirm");
    app.finishSceneChange();
    EXPECT_EQ(place(), homeScreenModule);
}

/// Lets everybody in, and notes what it is asked for.
struct Outside : engine::SocialNetwork, engine::Interstitials {
    void login(const std::string&, const std::vector<std::string>&, Listener given) override
    {
        listener = std::move(given);
    }
    void logout() override {}
    void request(const engine::GraphRequest& request) override
    {
        for (const auto& [name, value] : request.params)
            if (name == "description")
                posts.push_back(value);
    }
    void showDialog(const std::string&, const engine::UrlParameters&) override {}

    void init(std::string_view, std::string_view) override {}
    engine::Subscription registerShouldShowCallback(std::function<bool()> given) override
    {
        shouldShow = std::move(given);
        return {};
    }
    void showInterstitial(std::string_view location) override { locations.emplace_back(location); }

    Listener listener;
    std::vector<std::string> posts;
    std::function<bool()> shouldShow;
    std::vector<std::string> locations;
};

struct ResultsOutside : testing::Test {
    void showResults()
    {
        app.engine().scenes.gotoScene(gameOverScreenModule);
        app.finishSceneChange();
    }

    Outside outside;
    test::Harness app{{.platform = "Android"}};
    Kelvane& game = [this]() -> Kelvane& {
        app.files.put("services.json", R"({"chartboost": {"android": {"appId": "id"}}})");
        return static_cast<Kelvane&>(app.boot(programInfo(), [this] {
            app.services().socialNetwork = &outside;
            app.services().interstitials = &outside;
        }));
    }();
};

TEST_F(ResultsOutside, EachShareCarriesItsOwnScreensText)
{
    using enum engine::SocialEvent::Type;
    const auto share = [&] {
        app.tap("btFacebook");
        if (outside.posts.empty())
            outside.listener({.type = login, .token = "token"});
        outside.listener({.type = request, .response = R"({"id": "1"})"});
        app.answerAlert("Ok");
    };

    share();
    for (const double bonus : {25.0, 50.0}) {
        game.gameState.saveGame({.lives = 1, .maxLives = 1, .attackBonus = bonus});
        showResults();
        share();
    }
    EXPECT_THAT(outside.posts, ElementsAre(game.config.configZQFB.shareInfo.description,
                                           StartsWith("I just scored 25 "), StartsWith("I just scored 75 ")));
}

TEST_F(ResultsOutside, InterstitialsShowOnlyHereAndOnlyUntilTheAdsAreRemoved)
{
    showResults();
    EXPECT_TRUE(outside.shouldShow());
    app.tap("NEXT");
    EXPECT_FALSE(outside.shouldShow());

    game.zq.credits.setCredits(kCreditNoAds, 1);
    showResults();
    EXPECT_FALSE(outside.shouldShow());
    EXPECT_THAT(outside.locations, ElementsAre("GameOverScreen"));
}

} // namespace
} // namespace kelvane
