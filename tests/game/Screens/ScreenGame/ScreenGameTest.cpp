/*
 * Plays fights inside the whole game and checks what surrounds them: saving and paying, the
 * knock-out banner, the offer to continue, music, ads, leaving and pausing. `bot` plays in a
 * chosen style, `scenes` tells which screen and overlay are up, and each reported result is
 * collected in `results`. The second fixture adds pausing to the first. Its tests compare a
 * snapshot of the fight before and after a pause, and rest on one rule: play goes on half a second
 * after the player resumes, so the delays they expect are 500 ms plus whatever was left when the
 * pause began.
 */
#include "game/Screens/ScreenGame/ScreenGame.h"

#include "tests/game/support/FightFixture.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace kelvane {
namespace {

using engine::Milliseconds;
using test::FightBot;
using testing::HasSubstr;
using enum Game::State;

struct ScreenGameTest : testing::Test, test::FightFixture {
    /// Loses up to the offer to continue.
    void lose()
    {
        bot.style = FightBot::kHopeless;
        ASSERT_TRUE(bot.playUntil(kStateContinue));
        ASSERT_EQ(scenes.overlayName(), continueScreenModule);
    }

    /// The results screen holds the lines of the one fight that was reported, further down its list.
    void expectScoreLines()
    {
        ASSERT_EQ(results.size(), 1U);
        // The bonus lines lie below the part of the list that shows at first, so they have to be
        // dragged into view before the texts are read.
        app.drag({240, 220}, {240, 120}, 1s);
        const auto texts = fmt::format("{}", fmt::join(app.texts(), " "));
        EXPECT_THAT(texts, HasSubstr(fmt::format("SCORE {} ATK BONUS {} DEF BONUS {} CRIT BONUS {}",
                                                 results[0].score, results[0].attackBonus,
                                                 results[0].defenseBonus, results[0].criticalBonus)));
    }

    int coins() { return static_cast<int>(zq.credits.getCredits(kCreditCoins).value()); }

    // Declared ahead of the subscription, whose callback writes to it. Members are destroyed in
    // reverse order, so the callback is gone before the list is.
    std::vector<GameOverNotification> results;
    engine::Subscription listening = zq.notification.register_<GameOverNotification>(
        [this](const GameOverNotification& result) { results.push_back(result); });
};

TEST_F(ScreenGameTest, AWonFightIsSavedAndPaidAtOnceAndReportedHalfASecondLater)
{
    startRun({});
    run.useCredit(kCreditCoffee);
    const int coinsBefore = coins();
    const auto& fight = enterFight();
    ASSERT_TRUE(bot.playToKnockOut());
    // The banner is due a quarter of a second after the knock-out: not yet at 230 ms, there at 255
    // ms.
    app.advance(230ms);
    EXPECT_EQ(app.find<KO>(), nullptr);
    app.advance(25ms);
    EXPECT_NE(app.find<KO>(), nullptr);

    ASSERT_TRUE(bot.playUntil(kStateFinal));
    // Unpacked by position, so the order of the fields in the bonus type matters here, as it does
    // for `FieldsAre` below.
    const auto [critical, attack, defense] = fight.bonuses();
    // The bot's default style stops every bar at 100, which is worth 50 a turn.
    EXPECT_EQ(attack + defense, 50 * bot.turns());
    EXPECT_GT(critical, 0);
    // The run is already saved and paid here, while the report is still half a second away.
    EXPECT_TRUE(run.victory());
    EXPECT_EQ(run.totalScore(), 500 + attack + defense + critical);
    // The coffee taken before the fight is used up by it.
    EXPECT_EQ(run.powerUpStatus(), std::nullopt);
    EXPECT_EQ(coins(), coinsBefore + 25);

    // Nothing is reported after 480 ms, and the result is there at 500 ms.
    app.advance(480ms);
    EXPECT_TRUE(results.empty());
    app.advance(20ms);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_THAT(results[0], testing::FieldsAre(500, run.totalScore(), attack, defense, critical, 25));
    EXPECT_EQ(scenes.sceneName(), gameOverScreenModule);
    expectScoreLines();
}

TEST_F(ScreenGameTest, ALostFightPaysNothingKeepsItsBonusesAndSkipsTheClosingStory)
{
    const int coinsBefore = coins();
    startFight({.level = 4});
    // Bars stopped at 100 still earn 50 a turn, while a swipe 1 ms ahead of the signal is a false
    // start each time. The bot therefore loses with bonuses to keep.
    bot.style = {.barValue = 100, .swipeDelay = -1ms};
    ASSERT_TRUE(bot.playToEnd());

    EXPECT_EQ(scenes.sceneName(), gameOverScreenModule);
    EXPECT_FALSE(run.victory());
    EXPECT_EQ(run.totalScore(), 50 * bot.turns());
    EXPECT_EQ(coins(), coinsBefore);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].score, 0);
    // A defeat reports no coins at all, which is not the same as reporting zero.
    EXPECT_EQ(results[0].coins, std::nullopt);
}

TEST_F(ScreenGameTest, TheLaddersLastVictoryLeadsThroughTheClosingStoryToTheResults)
{
    startFight({.level = 4});
    ASSERT_TRUE(bot.playToEnd());
    EXPECT_EQ(scenes.sceneName(), storyScreenModule);
    ASSERT_TRUE(app.advanceUntil([&] { return scenes.sceneName() == gameOverScreenModule; }));
    // The question has to be answered first, because the list is dragged and read next.
    app.answerAlert("Not now."); // A completed ladder asks for a rating.
    expectScoreLines();
}

TEST_F(ScreenGameTest, AContinueRaisesThePlayerAloneAndRestartsTheBonuses)
{
    zq.credits.addCredits(kCreditCoins, 1000);
    const auto& fight = startFight();
    // The opponent has to be hurt first, or an unchanged life could not be told from one that was
    // restored.
    ASSERT_TRUE(bot.playUntil(kStateStateCriticalHit));
    lose();
    const double opponentsLife = fight.player2().lives().lives();
    app.tap("btBuyCoins");
    ASSERT_TRUE(bot.playUntil(kStateInitial));

    EXPECT_EQ(fight.player1().state(), kCharacterStateIdle);
    EXPECT_EQ(fight.player1().lives().lives(), 460);
    EXPECT_EQ(fight.player2().lives().lives(), opponentsLife);
    EXPECT_EQ(fight.bonuses(), ScoreBonus{});
    // The continue that the coins bought is spent at once.
    EXPECT_EQ(zq.credits.getCredits(kCreditContinue), 0);
    EXPECT_EQ(app.find<KO>(), nullptr);

    // The revived fight waits 1500 ms like a new one, then starts with the player's bar.
    app.advance(1480ms);
    EXPECT_EQ(fight.state(), kStateInitial);
    app.advance(20ms);
    EXPECT_THAT(app.all<ZQPowerBar>(), testing::ElementsAre(&fight.player1().powerBar()));
    bot.style = FightBot::kPerfect;
    ASSERT_TRUE(bot.playToEnd());
    EXPECT_TRUE(run.victory());
}

TEST_F(ScreenGameTest, AFightThatIsLeftCountsAsLostAndLeavesNothingBehind)
{
    const auto leave = [&] {
        app.tap("pauseButton");
        app.tap("EXIT");
        app.advance(10s);
        EXPECT_EQ(scenes.sceneName(), homeScreenModule);
        EXPECT_EQ(scenes.overlay(), nullptr);
        return std::tuple{app.census(), zq.notification.subscriberCount(),
                          zq.transitionImproved.pendingCount()};
    };
    startFight();
    // The count at rest is taken after one whole fight and exit, so whatever the game keeps from a
    // first visit is in it and does not pass for a leftover later.
    const auto atRest = leave();

    for (const auto state :
         {kStatePrepareAttack, kStateExecuteDefense, kStateStateCriticalHit, kStateDeath}) {
        // A victory is saved beforehand so that the check after leaving proves that it was
        // overwritten.
        run.saveGame({.lives = 1, .maxLives = 1, .victory = true});
        enterFight();
        ASSERT_TRUE(bot.playUntil(state));
        EXPECT_EQ(leave(), atRest);
        EXPECT_FALSE(run.victory());
    }
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(app.system.printed("Transition Warning"));
}

TEST_F(ScreenGameTest, AFallThatEndsWhileTheSceneFadesOutOffersNoContinue)
{
    startFight();
    bot.style = FightBot::kHopeless;
    ASSERT_TRUE(bot.playToKnockOut());
    // The fall is still playing at this point, and it ends within the second that follows, while
    // the scene fades out.
    app.advance(2400ms);
    zq.notification.notify(ExitGameNotification{});
    app.advance(1s);
    EXPECT_EQ(scenes.overlay(), nullptr);
}

TEST_F(ScreenGameTest, EachVisitIsCountedAndPlaysTheIntroIntoTheLoop)
{
    startFight();
    app.advance(100ms);
    // Starts a second fight 100 ms into the intro of the first, which cuts that intro off. Its end
    // must not start the loop.
    startFight();
    app.advance(100ms);
    EXPECT_EQ(app.audio.timesPlayed("bgm_game_loop.mp3"), 0) << "An intro that was stopped led on";
    app.advance(10s);
    EXPECT_EQ(app.audio.timesPlayed("bgm_game_loop.mp3"), 1);

    EXPECT_EQ(zq.settings.read<int>(kPlayCount), 2);
    EXPECT_THAT(app.files.get("analytics.log"),
                testing::AllOf(HasSubstr("startGame"), HasSubstr("playCount-2")));
}

TEST_F(ScreenGameTest, TheBannerShowsDuringAFightUnlessAdsWereRemoved)
{
    startFight();
    EXPECT_TRUE(zq.ads.showingAds());
    zq.notification.notify(ExitGameNotification{});
    // The banner is hidden by leaving the fight, so the scene change has to be over before it is
    // looked for.
    app.finishSceneChange();
    EXPECT_FALSE(zq.ads.showingAds());

    zq.credits.addCredits(kCreditNoAds, 1);
    startFight();
    EXPECT_FALSE(zq.ads.showingAds());
}

struct PauseTest : ScreenGameTest {
    void pause()
    {
        app.tap("pauseButton");
        ASSERT_EQ(scenes.overlayName(), pauseScreenModule);
    }

    // Play does not go on at once: the fight stands still for another 500 ms.
    void resume() { app.tap("RESUME"); }

    /// All that a pause must keep as it is.
    auto standing() const
    {
        const auto& fight = *bot.game();
        return std::tuple{fight.state(), fight.player1().lives().lives(), fight.player2().lives().lives(),
                          fight.player1().powerBar().getValue(), fight.player2().powerBar().getValue()};
    }

    /// A long pause, through which nothing may change.
    void pauseAWhile()
    {
        // Returns right after the tap on RESUME, so the caller still has the whole 500 ms delay
        // ahead.
        const auto before = standing();
        pause();
        app.advance(10s);
        EXPECT_EQ(standing(), before);
        resume();
    }
};

TEST_F(PauseTest, AFightThatIsPausedOverAndOverStandsStillEachTimeAndIsPlayedToItsEnd)
{
    // Strides shorter than a hand-off, so that every state and every delay gets its pause.
    for (const auto style : {FightBot::Style{100, 250ms}, FightBot::kHopeless}) {
        startFight({kCharacterFootballer, kGameModeNormal, 1});
        bot.style = style;
        // The game pointer is null once the fight's scene has gone, so it is tested before the
        // state is read.
        for (int pauses = 0; bot.game() && bot.game()->state() != kStateContinue; ++pauses) {
            ASSERT_LT(pauses, 2000) << "The fight is stuck";
            const auto before = standing();
            pause();
            // Every other pause is resumed with no time in between.
            app.advance(pauses % 2 == 0 ? 1300ms : 0ms);
            resume();
            // A tap during the resume delay must not stop a bar, which the comparison 499 ms later
            // would show.
            bot.tap();
            app.advance(499ms);
            ASSERT_EQ(standing(), before);
            // 200 ms is less than the 250 ms between a stopped bar and the next state, so no such
            // wait is skipped over.
            bot.playFor(200ms);
        }
        ASSERT_TRUE(bot.playToEnd());
        EXPECT_EQ(run.victory(), style.barValue == 100);
    }
    EXPECT_EQ(results.size(), 2U);
}

TEST_F(PauseTest, TheMillisecondAfterASwipeIsHeldToo)
{
    const auto& fight = startFight();
    ASSERT_TRUE(bot.playUntil(kStateExecuteAttack));
    // The swipe takes effect 1 ms later, and the pause falls inside that millisecond. As no signal
    // was given, the outcome is a miss.
    bot.swipe(SwipeDirection::left);
    pause();
    app.advance(10s);
    EXPECT_EQ(fight.state(), kStateExecuteAttack);
    resume();
    app.advance(502ms);
    EXPECT_EQ(fight.state(), kStateStateMiss);
}

TEST_F(PauseTest, TheQuarterSecondAfterEitherBarStopsIsHeldToo)
{
    const auto& fight = startFight();
    ASSERT_TRUE(bot.playUntil(kStatePrepareAttack));
    bot.tap();
    app.advance(100ms);
    pauseAWhile();
    // 100 of the 250 ms had passed, so 150 remain after the 500 ms delay. The state changes at 650
    // ms, between the looks at 649 and 651 ms.
    app.advance(649ms);
    EXPECT_EQ(fight.state(), kStatePrepareAttack);
    app.advance(2ms);
    EXPECT_EQ(fight.state(), kStatePrepareDefense);

    bool opponentStopped = false;
    const auto watching = app.engine().bus.subscribe<zq::PowerBarEvent>([&](const zq::PowerBarEvent& event) {
        opponentStopped = opponentStopped || (event.target == &fight.player2().powerBar() &&
                                              event.phase == zq::PowerBarEvent::Phase::stop);
    });
    ASSERT_TRUE(app.advanceUntil([&] { return opponentStopped; }));
    pauseAWhile();
    // The opponent's bar has only just stopped, so nearly the whole quarter second is left: 500
    // and 250 make the 750 ms reached below.
    app.advance(499ms);
    EXPECT_EQ(fight.state(), kStatePrepareDefense);
    app.advance(251ms);
    EXPECT_EQ(fight.state(), kStateExecuteAttack);
}

TEST_F(PauseTest, APauseAfterTheSignalCostsNoReactionTime)
{
    const auto& fight = startFight();
    // Without a swipe delay the bot does not swipe, which leaves the signal unanswered for the
    // pause.
    bot.style.swipeDelay.reset();
    ASSERT_TRUE(bot.playUntil([&] { return app.shows("attack_go"); }));
    pause();
    app.advance(60s);
    resume();
    // Only about 1 ms of reaction time has been used when the swipe comes. Had the minute of pause
    // counted, the reaction would have timed out long before.
    app.advance(501ms);
    bot.swipe(SwipeDirection::left);
    app.advance(2ms);
    EXPECT_EQ(fight.state(), kStateStateCriticalHit);
}

TEST_F(PauseTest, AfterAResumeBeforeTheFirstTurnOneTapCountsOnce)
{
    startFight();
    pause();
    resume();
    ASSERT_TRUE(bot.playUntil(kStatePrepareDefense));
    // If resuming made the fight listen a second time, the one tap would count twice.
    EXPECT_EQ(zq.settings.read<int>(kTapTutorialCount), 1);
}

TEST_F(PauseTest, APauseDuringTheResumeDelayOrOnTopOfAnotherWaitsForItsOwnResume)
{
    startFight();
    // The first bar has been moving for 200 ms, so any time that leaks through a pause changes the
    // snapshot.
    app.advance(1700ms);
    const auto before = standing();
    pause();
    resume();
    // The suspension falls 300 ms into the 500 ms delay and has to cancel the resume that is under
    // way.
    app.advance(300ms);
    app.suspend();
    app.resume();
    app.advance(5s);
    zq.notification.notify(WillBuyIAPInGame{});
    app.advance(5s);
    EXPECT_EQ(standing(), before);

    // Two pauses lie on top of each other by now, and one resume releases both.
    resume();
    app.advance(600ms);
    EXPECT_NE(standing(), before);
}

TEST_F(PauseTest, AFallPlaysOnButWhatFollowsItWaitsForTheResume)
{
    zq.credits.addCredits(kCreditCoins, 1000);
    const auto& fight = startFight();
    const auto pauseThroughTheFall = [&](const Character& loser) {
        ASSERT_TRUE(bot.playToKnockOut());
        app.advance(1500ms);
        pause();
        app.advance(20s);
        // The loser lies 100 to one side, so the fall has played to its end during the pause while
        // the state has waited.
        EXPECT_EQ(std::abs(loser.sprite().x()), 100);
        EXPECT_EQ(fight.state(), kStateDeath);
        resume();
        app.advance(501ms);
    };

    bot.style = FightBot::kHopeless;
    pauseThroughTheFall(fight.player1());
    ASSERT_EQ(scenes.overlayName(), continueScreenModule);
    app.tap("btBuyCoins");
    ASSERT_TRUE(bot.playUntil(kStatePrepareAttack));

    bot.style = FightBot::kPerfect;
    pauseThroughTheFall(fight.player2());
    EXPECT_EQ(fight.state(), kStateFinal);
}

TEST_F(PauseTest, APauseAheadOfTheBannerDoesNotRobThePlayerOfIt)
{
    // The fall ends during the pause, or just after it.
    for (const auto length : {20'000ms, 1950ms}) {
        const auto& fight = startFight();
        ASSERT_TRUE(bot.playToKnockOut());
        // The pause comes before the quarter second to the banner is over.
        pause();
        app.advance(length);
        resume();
        ASSERT_TRUE(app.advanceUntil([&] { return app.find<KO>() != nullptr; }));
        // The fight is not decided until the banner has been up for at least 600 ms, however long
        // the pause was.
        app.advance(600ms);
        ASSERT_EQ(fight.state(), kStateDeath);
        app.advance(200ms);
        EXPECT_EQ(fight.state(), kStateFinal);
    }
}

TEST_F(PauseTest, ExitFadesTheOverlayOutAndOnlyThenFadesToTheTitle)
{
    startFight();
    pause();
    app.tap("EXIT");
    // Halfway through its 500 ms fade the overlay is about half transparent, and the fight's scene
    // is still in place beneath it.
    app.advance(250ms);
    ASSERT_EQ(scenes.overlayName(), pauseScreenModule);
    EXPECT_EQ(scenes.sceneName(), gameScreenModule);
    EXPECT_NEAR(scenes.overlay()->alpha(), 0.5, 0.1);

    app.advance(270ms);
    EXPECT_EQ(scenes.overlay(), nullptr);
    ASSERT_EQ(scenes.sceneName(), homeScreenModule);
    EXPECT_LT(scenes.scene()->alpha(), 1) << "The title fades in";
    app.advance(250ms);
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(scenes.scene()->alpha(), 1);
}

TEST_F(PauseTest, SuspendingPausesOnceAndOnlyThePlayerResumes)
{
    startFight();
    app.advance(1700ms);
    const auto before = standing();
    for (int time = 0; time < 2; ++time) {
        app.suspend();
        app.resume();
        app.advance(2s);
    }
    EXPECT_EQ(scenes.overlayName(), pauseScreenModule);
    // The second suspension finds the fight paused already, and the button sound is not played
    // again.
    EXPECT_EQ(app.audio.timesPlayed("sfx_button1.wav"), 1);
    EXPECT_EQ(standing(), before);
}

TEST_F(PauseTest, TheOfferToContinueOutlastsASuspensionAndAPause)
{
    zq.credits.addCredits(kCreditCoins, 1000);
    startFight();
    lose();
    app.suspend();
    app.resume();
    // The offer already holds the fight, so a suspension does not put the pause screen in its
    // place.
    EXPECT_EQ(scenes.overlayName(), continueScreenModule);

    zq.notification.notify(WillBuyIAPInGame{});
    app.advance(20s);
    resume();
    app.advance(501ms);
    ASSERT_EQ(scenes.overlayName(), continueScreenModule);

    app.tap("btBuyCoins");
    app.advance(1s);
    app.suspend();
    app.resume();
    // With the continue bought the fight is running again, and a suspension pauses it as usual.
    EXPECT_EQ(scenes.overlayName(), pauseScreenModule);
}

} // namespace
} // namespace kelvane
