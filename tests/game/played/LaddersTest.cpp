/*
 * Plays the game from the title to the end of a ladder and back, once for each entry of kLadders.
 * The entry says which cards to tick, whom to expect and what to have earned, while tick and
 * winFight carry out the steps that may need a purchase. A second boot at the end checks that
 * score and coins were saved.
 */
#include "tests/game/support/Player.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

// The strings are matched against the screen and the ids against the game's own records, so each
// pair must mean the same thing. The character's title also names the test instance and has to be
// unique.
struct Ladder {
    const char* character;
    CharacterId characterId;
    const char* mode;
    GameMode modeId;
    const char* highScoreCategory;
    // In the order of the fights; the last one is followed by a story.
    std::vector<std::string> opponents;
    // Coins held at the end of the whole ladder, starting from a fresh installation.
    double prizeMoney;
};

const Ladder kLadders[] = {
    {"NERD",
     kCharacterNerd,
     "EASY MODE",
     kGameModeEasy,
     kHighScoreCategoryEasy,
     {"TEACHER", "QUARTERBACK", "CHEERLEADER", "PRINCIPAL"},
     90},
    {"CHEERLEADER",
     kCharacterCheerleader,
     "NORMAL MODE",
     kGameModeNormal,
     kHighScoreCategoryNormal,
     {"QUARTERBACK", "NERD", "TEACHER", "PRINCIPAL"},
     200},
    {"QUARTERBACK",
     kCharacterFootballer,
     "HARD MODE",
     kGameModeHard,
     kHighScoreCategoryHard,
     {"CHEERLEADER", "TEACHER", "NERD", "PRINCIPAL"},
     325},
    {"TEACHER",
     kCharacterTeacher,
     "NORMAL MODE",
     kGameModeNormal,
     kHighScoreCategoryNormal,
     {"NERD", "CHEERLEADER", "QUARTERBACK", "PRINCIPAL"},
     200},
    {"PRINCIPAL",
     kCharacterPrincipal,
     "HARD MODE",
     kGameModeHard,
     kHighScoreCategoryHard,
     {"NERD", "CHEERLEADER", "QUARTERBACK", "TEACHER", "PRINCIPAL"},
     525},
};

/// A fresh installation, which nothing but touches and time acts upon.
struct Ladders : testing::TestWithParam<Ladder>, test::Player {
    /// As quick as a good human player, and no more precise.
    static constexpr test::FightBot::Style kHuman{.barValue = 90, .swipeDelay = 220ms};

    /// Buys the card in the store first if it is locked.
    void tick(const char* title)
    {
        // A card without a checkbox counts as locked, and the store has to answer before the
        // checkbox is tapped.
        if (!test::controlOn(browseTo(title), "checkbox")) {
            tapOnCard(title, "btBuyIAP");
            answerStore();
        }
        tapOnCard(title, "checkbox");
    }

    /// Buys a continue in the store whenever it is knocked out.
    void winFight()
    {
        constexpr int kMostContinues = 5;
        bot.style = kHuman;
        bot.isExact = false;
        // Runs at most six times, for 0 to 5, so a fight that is never won fails the test instead
        // of going on for ever.
        for (int continues = 0; continues <= kMostContinues; ++continues) {
            ASSERT_TRUE(bot.playUntil([this] { return place() != gameScreenModule; }));
            if (place() != continueScreenModule)
                return;
            app.tap("btBuyIAP");
            answerStore();
            app.finishSceneChange();
        }
        FAIL() << "This fight cannot be won";
    }
};

TEST_P(Ladders, AreClimbedFromTheTitleAndBackByTouchAlone)
{
    const Ladder& ladder = GetParam();
    app.advance(5s);
    // Taken after the same five seconds that pass on the title at the end, so the two counts are
    // comparable and a difference means something was left behind.
    const auto atLaunch = app.census();

    choose("btPlay");
    tick(ladder.mode);
    choose("PLAY");
    tick(ladder.character);
    choose("PLAY");
    ASSERT_EQ(place(), storyScreenModule);
    skipStory();

    for (const std::string& opponent : ladder.opponents) {
        SCOPED_TRACE(opponent);
        ASSERT_EQ(place(), gameScreenModule);
        EXPECT_THAT(app.texts(), testing::IsSupersetOf<std::string>({ladder.character, opponent}));
        // An ASSERT inside winFight leaves only that function, so the failure has to be passed on
        // here to stop the test.
        ASSERT_NO_FATAL_FAILURE(winFight());

        // Compares addresses, which works because the loop binds a reference to the element; a
        // copy would never match.
        const bool isLast = &opponent == &ladder.opponents.back();
        ASSERT_EQ(place(), isLast ? storyScreenModule : gameOverScreenModule);
        // Called after every fight, though only the last leads to a story; elsewhere the game over
        // screen must stay as it is.
        skipStory();
        ASSERT_TRUE(app.shows("YOU WIN!"));
        ASSERT_TRUE(app.shows(isLast ? "SOON..." : "NEXT UP!"));
        if (!isLast)
            choose("NEXT");
    }

    const int total = run.totalScore();
    EXPECT_EQ(plate("highScore"), std::to_string(total));
    EXPECT_TRUE(recorded("GameWin - " + nameOf(ladder.characterId) + " - " + nameOf(ladder.modeId)));
    app.answerAlert("Not now.");
    choose("HOME");
    choose("Confirm");
    ASSERT_EQ(place(), homeScreenModule);
    app.advance(5s);
    EXPECT_EQ(app.census(), atLaunch);

    app.pressBack();
    ASSERT_TRUE(app.engine().hasExited());
    const auto& nextLaunch = static_cast<Kelvane&>(app.boot(programInfo()));
    // The new launch can know these values only from what the first one saved.
    EXPECT_EQ(nextLaunch.highScoreManager.getHighScoreForCategory(ladder.highScoreCategory), total);
    EXPECT_EQ(nextLaunch.zq.credits.getCredits(kCreditCoins), ladder.prizeMoney);
}

INSTANTIATE_TEST_SUITE_P(Played, Ladders, testing::ValuesIn(kLadders),
                         [](const auto& instance) { return instance.param.character; });

} // namespace
} // namespace kelvane
