/*
 * Checks the results screen as a player meets it: the lines in its list, the way on from it, and
 * how it looks on several screen sizes. One group plays real fights and compares the list with the
 * last `GameOverNotification`. Another scrolls the list step by step and checks at each stop that
 * the cue, the life panel and the lines in view agree. The last puts a recording object in place
 * of the social network and the ad service, then reads back what the game asked of it.
 */
#include "engine/services/Interstitials.h"
#include "engine/services/SocialNetwork.h"
#include "game/Notifications.h"
#include "tests/game/support/Player.h"
#include "zqlibrary/ui/ZQHeader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

namespace kelvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Results : testing::Test, test::Player {
    /// Scrolls the list to its end and notes, in order, each text that came into view on the way.
    void readList()
    {
        read_.clear();
        // The set lives in the lambda, so it starts empty with each `readList` and lasts through
        // its strokes. It goes by object and not by wording, so two lines with equal text are both
        // kept.
        auto read = [this, seen = std::set<const engine::Text*>{}]() mutable {
            for (const auto* text : app.all<engine::Text>())
                if (seen.insert(text).second && !text->text().empty())
                    read_.push_back(text->text());
        };
        read();
        const engine::Bounds window = app.find<engine::ScrollView>()->contentBounds();
        const double x = zq.screen.centerX - 110;
        // A stroke moves the list by a third of its window, which leaves an overlap with what was
        // read before. The second after it lets the scrolling settle.
        for (int stroke = 0; stroke < 6; ++stroke) {
            app.drag({x, window.center().y + window.height() / 6},
                     {x, window.center().y - window.height() / 6});
            app.advance(1s);
            read();
        }
    }
    /// The value beside each caption that reads so, among the texts that `readList` saw.
    std::vector<std::string> valuesOf(std::string_view caption)
    {
        std::vector<std::string> values;
        // Adding to the index, not subtracting from the size, keeps the loop from wrapping round
        // when nothing was read. A caption that came last has no value and is left out.
        for (std::size_t index = 0; index + 1 < read_.size(); ++index)
            if (read_[index] == caption)
                values.push_back(read_[index + 1]);
        return values;
    }
    // Texts in the order in which they were first seen. A value follows its caption, which is what
    // `valuesOf` relies on.
    std::vector<std::string> read_;

    GameOverNotification fight;
    // Replaces the copy with every report, so `fight` describes the latest fight.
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
    // Each rung names the opponent, the score and coins for beating it, and who is announced next.
    // The purse grows from 10 to 25, 50 and 90.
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
        // The question about a rating comes up after the last victory only, and has to go before
        // the screen is read.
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

        readList();
        // The caption occurs twice: first with the total of the run, then with the score of this
        // fight.
        EXPECT_THAT(valuesOf("SCORE"), ElementsAre(std::to_string(total), std::to_string(score)));
        EXPECT_THAT(valuesOf("ATK BONUS"), ElementsAre(std::to_string(fight.attackBonus)));
        EXPECT_THAT(valuesOf("DEF BONUS"), ElementsAre(std::to_string(fight.defenseBonus)));
        EXPECT_THAT(valuesOf("CRIT BONUS"), ElementsAre(std::to_string(fight.criticalBonus)));
        EXPECT_THAT(valuesOf("COINS EARNED"), ElementsAre(std::to_string(coins)));
        // Leads straight into the next fight, which the check at the top of the loop expects.
        // After the last rung it leads back to the choice before a game.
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
    readList();
    EXPECT_FALSE(valuesOf("SCORE").empty());
    // After a defeat the line for coins is left out altogether, not shown with a zero.
    EXPECT_TRUE(valuesOf("COINS EARNED").empty());
    EXPECT_EQ(plate("coins"), "0");
    EXPECT_TRUE(recorded("GameEnd -kCharacterNerd - kGameModeNormal - 4"));
    choose("NEXT");
    EXPECT_EQ(place(), preGameScreenModule);
}

TEST_F(Results, HomeAndTheBackKeyAskFirst)
{
    // The screen is opened directly, so no fight has reported to it and the figures below do not
    // come from one.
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

/// On each landscape screen that the game serves, from 4:3 to 20:9.
struct ResultsOn : testing::TestWithParam<engine::Size>, test::Player {
    // Google Test sets the parameter before it builds the fixture, so it can be read this early.
    ResultsOn() : Player{{.screen = GetParam()}} {}

    engine::ScrollView& list()
    {
        auto* view = app.find<engine::ScrollView>();
        engine::require(view != nullptr, "The results show no list");
        return *view;
    }
    /// The texts of the list, whether in view or not.
    std::vector<const engine::Text*> lines()
    {
        std::vector<const engine::Text*> found;
        // The lambda calls itself through this name, which takes a declared type; with `auto` it
        // could not refer to itself.
        const std::function<void(const engine::DisplayObject&)> walk =
            [&](const engine::DisplayObject& object) {
                if (const auto* text = dynamic_cast<const engine::Text*>(&object);
                    text && !text->text().empty())
                    found.push_back(text);
                if (const auto* group = dynamic_cast<const engine::Group*>(&object))
                    for (const auto& child : group->children())
                        walk(*child);
            };
        walk(list().content());
        return found;
    }
    /// Wholly in the open part of the list's window.
    bool isSeen(const engine::DisplayObject& object)
    {
        const engine::ScrollView& view = list();
        const engine::Bounds bounds = object.contentBounds();
        // All four corners have to lie in the open part of the mask, so a line that is cut by an
        // edge does not count as seen.
        return std::ranges::all_of(
            std::array{bounds.topLeft(), engine::Point{bounds.right, bounds.top},
                       engine::Point{bounds.left, bounds.bottom}, engine::Point{bounds.right, bounds.bottom}},
            [&](engine::Point corner) { return view.maskIsOpenAt(view.contentToLocal(corner)); });
    }

    /// Walks down the list a third of its window at a time, and at each place checks that the cue
    /// shows just while a line lies below the window, and that the life panel stays whole. Returns
    /// how many of the lines came wholly into view on the way.
    std::size_t readToTheEnd()
    {
        const engine::Bounds screen = zq.screen.bounds();
        const engine::Bounds header = app.find<zq::ZQHeader>()->contentBounds();
        const engine::Bounds items = app.find("btBack")->contentBounds();
        const auto* panel = app.find<ZQLoadingBar>()->parent();
        const engine::Bounds panelAtRest = panel->contentBounds();
        // The intersection equals the panel only if the whole panel is on the screen.
        EXPECT_TRUE(screen.intersected(panelAtRest) == panelAtRest);
        EXPECT_TRUE(panelAtRest.intersected(header).isEmpty());

        const engine::Bounds window = list().contentBounds();
        std::set<const engine::Text*> seen;
        for (int stroke = 0; stroke < 12; ++stroke) {
            SCOPED_TRACE(testing::Message() << "after " << stroke << " strokes");
            bool anyBelow = false;
            // Starts at the top of the window, so the cue still has a limit to keep below when no
            // line is wholly in view.
            double lowestSeen = window.top;
            for (const auto* line : lines()) {
                const engine::Bounds bounds = line->contentBounds();
                if (isSeen(*line)) {
                    seen.insert(line);
                    lowestSeen = std::max(lowestSeen, bounds.bottom);
                } else if (bounds.center().y > window.center().y) {
                    anyBelow = true;
                }
            }
            EXPECT_EQ(panel->contentBounds(), panelAtRest);
            EXPECT_TRUE(app.find<ZQLoadingBar>() != nullptr);
            EXPECT_EQ(app.shows("scrollHint"), anyBelow);
            // Normally ends the walk. If the strokes run out first, lines at the end stay unseen
            // and the count returned is too small for the caller's check.
            if (!anyBelow)
                break;
            if (const auto* cue = app.find("scrollHint")) {
                const engine::Bounds bounds = cue->contentBounds();
                // The cue must not cover the last line that can be read, nor reach past the window
                // or the row of buttons.
                EXPECT_GE(bounds.top, lowestSeen);
                EXPECT_LE(bounds.bottom, std::min(items.top, window.bottom));
                EXPECT_LT(std::abs(bounds.center().x - zq.screen.centerX), 1);
            }
            const double x = zq.screen.centerX - 110;
            app.drag({x, window.center().y + window.height() / 6},
                     {x, window.center().y - window.height() / 6});
            app.advance(1s);
        }
        return seen.size();
    }
};

TEST_P(ResultsOn, AVictoryWithBonusesShowsEveryLineOnTheWayDownAndACueWhileAnyLieBelow)
{
    startFight();
    ASSERT_TRUE(bot.playToEnd());
    ASSERT_EQ(place(), gameOverScreenModule);
    const auto all = lines();
    // Makes sure that the list really has its optional lines, or the walk below could pass on a
    // shorter one.
    ASSERT_TRUE(std::ranges::any_of(all, [](const auto* text) { return text->text() == "CRIT BONUS"; }));
    ASSERT_TRUE(std::ranges::any_of(all, [](const auto* text) { return text->text() == "COINS EARNED"; }));

    EXPECT_TRUE(app.shows("scrollHint")) << "Not every line fits, so the list starts with a cue";
    EXPECT_EQ(readToTheEnd(), all.size());
}

TEST_P(ResultsOn, LinesThatAllFitShowWithoutACue)
{
    scenes.gotoScene(gameOverScreenModule);
    app.finishSceneChange();
    EXPECT_EQ(readToTheEnd(), lines().size());
    EXPECT_FALSE(app.shows("scrollHint"));
}

INSTANTIATE_TEST_SUITE_P(Landscape, ResultsOn,
                         testing::Values(engine::Size{480, 320}, engine::Size{960, 640},
                                         engine::Size{1024, 768}, engine::Size{2400, 1080}),
                         [](const auto& size) {
                             // Names each case after its screen, as in 480x320. Google Test
                             // accepts only letters, digits and underscores in such a name.
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

/// Lets everybody in, and notes what it is asked for.
struct Outside : engine::SocialNetwork, engine::Interstitials {
    // Keeps the listener without answering, so that the test decides when the login and each
    // request succeed.
    void login(const std::string&, const std::vector<std::string>&, Listener given) override
    {
        listener = std::move(given);
    }
    void logout() override {}
    void request(const engine::GraphRequest& request) override
    {
        // Of all the parameters only the description is kept, as that is the text under test.
        for (const auto& [name, value] : request.params)
            if (name == "description")
                posts.push_back(value);
    }
    void showDialog(const std::string&, const engine::UrlParameters&) override {}

    void init(std::string_view, std::string_view) override {}
    engine::Subscription registerShouldShowCallback(std::function<bool()> given) override
    {
        // Keeps the game's own condition, so that a test can ask at any moment whether an ad would
        // be allowed.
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

    // Declared before `app`, which holds pointers to it, and so destroyed after it.
    Outside outside;
    test::Harness app{{.platform = "Android"}};
    Kelvane& game = [this]() -> Kelvane& {
        // The file has to be in place before the start. The callback given to `boot` then points
        // both services at `outside`.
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
        // Only the first share has to log in. For later ones a post exists already, and the login
        // is not answered again.
        if (outside.posts.empty())
            outside.listener({.type = login, .token = "token"});
        outside.listener({.type = request, .response = R"({"id": "1"})"});
        app.answerAlert("Ok");
    };

    share();
    // The run adds up its bonuses, so the texts speak of 25 and then of 25 + 50 = 75.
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
    // The condition looks at the present screen, so it turns false as soon as the player has moved
    // on.
    EXPECT_FALSE(outside.shouldShow());

    game.zq.credits.setCredits(kCreditNoAds, 1);
    showResults();
    EXPECT_FALSE(outside.shouldShow());
    // Two visits but one entry: once the ads are removed, the screen does not even ask for one.
    EXPECT_THAT(outside.locations, ElementsAre("GameOverScreen"));
}

} // namespace
} // namespace kelvane
