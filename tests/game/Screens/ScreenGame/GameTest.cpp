/*
 * Plays single fights through `Game` and checks the order and timing of its states, the damage,
 * the bonuses and the hints. The simulated time moves only when a test advances it or lets `bot`
 * play, so a change of state can be pinned to a fraction of a millisecond. Within a turn the
 * attacker's bar comes first, then the defender's, then the reaction, which opens with a warning
 * and takes a swipe once the signal is given. After a blow the roles swap, so the same state names
 * stand for the other fighter's part in the next turn.
 */
#include "game/Screens/ScreenGame/Game.h"

#include "tests/game/support/FightFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace kelvane {
namespace {

using engine::Milliseconds;
using testing::ElementsAre;
using enum Game::State;

/// The Nerd against the Teacher, who always reacts in 475 ms.
struct GameTest : testing::Test, test::FightFixture {
    /// The same luck, whatever start-up has drawn.
    GameTest() { app.engine().random.seed(2); }

    /// Whether the fight enters the state exactly that long from now.
    testing::AssertionResult entersAfter(Milliseconds delay, Game::State state)
    {
        // Stops 0.01 ms short to catch an early change, then goes 1 ns past the moment so that
        // rounding cannot hide a punctual one. For 1500 ms the two looks fall at 1499.99 and
        // 1500.000001 ms. The fight must not be in the expected state beforehand, as that reads as
        // too early.
        app.advance(delay - 0.01ms);
        if (fight.state() == state)
            return testing::AssertionFailure() << "too early";
        app.advance(0.01ms + 1ns);
        if (fight.state() != state)
            return testing::AssertionFailure() << "in state " << static_cast<int>(fight.state());
        return testing::AssertionSuccess();
    }

    // Puts the moving bar at the value just before the tap, so that it stops there and not
    // wherever time has taken it.
    void tapAt(double value)
    {
        fight.player1().powerBar().setValue(value);
        bot.tap();
    }

    /// Lets time pass, with no input, up to a reaction timer's event.
    void waitFor(ReactionTimerEvent::Phase phase)
    {
        bool came = false;
        // The subscription ends with this function. The flag only ever goes from false to true, so
        // a later event of another phase cannot undo it.
        const auto waiting = app.engine().bus.subscribe<ReactionTimerEvent>(
            [&](const ReactionTimerEvent& event) { came = came || event.phase == phase; });
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(app.advanceUntil([&] { return came; }));
    }

    int count(const char* key) { return zq.settings.read<int>(key).value(); }
    double lost(const Character& fighter) { return fighter.lives().maxLives() - fighter.lives().lives(); }

    // Initialised before the constructor's body runs, so the seeding there comes after the draws
    // made in starting the fight.
    Game& fight = startFight();
};

TEST_F(GameTest, AnAttackRunsFromTheBarsThroughTheSignalToTheBlow)
{
    ASSERT_TRUE(entersAfter(1500ms, kStatePrepareAttack));
    tapAt(80);
    EXPECT_EQ(app.audio.played.back(), "sfx_chalk.wav");
    ASSERT_TRUE(entersAfter(250ms, kStatePrepareDefense));

    ASSERT_TRUE(bot.playUntil(kStateExecuteAttack));
    EXPECT_TRUE(app.shows("attack_time"));
    waitFor(ReactionTimerEvent::Phase::goal);
    EXPECT_TRUE(app.shows("attack_go"));
    bot.swipe(SwipeDirection::left);
    ASSERT_TRUE(entersAfter(1ms, kStateStateCriticalHit));
    EXPECT_FALSE(app.shows("attack_go"));

    const double defenseBar = fight.player2().powerBar().getValue();
    EXPECT_NEAR(defenseBar, 55, 15);
    // The base blow is 0.6 of the attack bar, 48 for a bar of 80, and a critical hit doubles it.
    // The defence bar then takes its share off: at 55 the factor is 1 - 0.22, which leaves 74.88
    // of 96.
    EXPECT_NEAR(lost(fight.player2()), 2 * 48 * (1 - defenseBar * 8 / 2000), 1e-9);
    EXPECT_EQ(fight.bonuses(), (ScoreBonus{.critical = 200, .attack = 10}));

    // The roles swap.
    ASSERT_TRUE(entersAfter(1000ms, kStatePrepareAttack));
    // The state is the same as in the first turn, but the bar on screen is now the opponent's.
    EXPECT_THAT(app.all<ZQPowerBar>(), ElementsAre(&fight.player2().powerBar()));
    EXPECT_EQ(app.find<ZQLoadingBar>()->id(), "player2LifeBar") << "A reaction bar is left on screen";
}

TEST_F(GameTest, AFalseStartMissesAnAttackAndIsPunishedInADefence)
{
    ASSERT_TRUE(bot.playUntil(kStateExecuteAttack));
    // No signal has been given yet, which makes this swipe a false start.
    bot.swipe(SwipeDirection::left);
    ASSERT_TRUE(entersAfter(1ms, kStateStateMiss));
    EXPECT_EQ(fight.player2().state(), kCharacterStateMiss);

    // Without luck, the Teacher is too slow to counter. Her miss is not countered in turn.
    app.advance(1199ms);
    EXPECT_EQ(fight.player1().state(), kCharacterStateAttack);
    app.advance(1ms);
    ASSERT_EQ(fight.player1().state(), kCharacterStateMiss);
    ASSERT_TRUE(entersAfter(800ms, kStatePrepareAttack));

    ASSERT_TRUE(bot.playUntil(kStateExecuteDefense));
    bot.swipe(SwipeDirection::right);
    ASSERT_TRUE(entersAfter(1ms, kStateStateCriticalHit));
    EXPECT_GT(lost(fight.player1()), 0);
    // The critical hit was the opponent's, and only the player's own earn the bonus.
    EXPECT_EQ(fight.bonuses().critical, 0);
}

TEST_F(GameTest, ADodgeEarnsACounterAttackFromTheSameBarsWithoutACriticalBonus)
{
    bot.style.barValue = 87.5;
    ASSERT_TRUE(bot.playUntil(kStateExecuteDefense));
    // The bot has already landed its opening attack, so the counter-attack has to be measured from
    // here.
    const double lostBefore = lost(fight.player2());
    waitFor(ReactionTimerEvent::Phase::goal);
    bot.swipe(SwipeDirection::right);
    ASSERT_TRUE(entersAfter(1ms, kStateStateMiss));
    ASSERT_TRUE(entersAfter(800ms, kStateStateExecuteCounter));
    EXPECT_TRUE(app.shows("counterattack_time"));

    ASSERT_TRUE(bot.playUntil(kStateStateCriticalHit));
    const double teachersBar = fight.player2().powerBar().getValue();
    EXPECT_NEAR(lost(fight.player2()) - lostBefore, 2 * 52.5 * (1 - teachersBar * 8 / 2000), 1e-9);
    EXPECT_EQ(lost(fight.player1()), 0);
    // The 200 stems from the opening attack, and the counter-attack adds nothing to it. A bar of
    // 87.5 earns 25 in attack and 25 in defence.
    EXPECT_EQ(fight.bonuses(), (ScoreBonus{.critical = 200, .attack = 25, .defense = 25}));
    for (const auto* key : {kAttackTutorialCount, kDefenseTutorialCount, kCounterTutorialCount})
        EXPECT_EQ(count(key), 1) << key;
}

TEST_F(GameTest, WrongSwipesAndTapsLeaveAReactionToItsTimeOut)
{
    Milliseconds reaction{};
    const auto watching = app.engine().bus.subscribe<ReactionTimerEvent>(
        [&](const ReactionTimerEvent& event) { reaction = event.reactionTime; });
    using enum SwipeDirection;
    const struct {
        Game::State state;
        SwipeDirection wrong;
        double timeout;
    } cases[] = {
        {kStateExecuteAttack, right, 889.83},
        {kStateExecuteDefense, left, 889.83},
        {kStateStateExecuteCounter, right, 658.26},
    };
    for (const auto& [state, wrong, timeout] : cases) {
        ASSERT_TRUE(bot.playUntil(state));
        const int taps = count(kTapTutorialCount);
        waitFor(ReactionTimerEvent::Phase::goal);
        for (const auto direction : {wrong, up, down})
            bot.swipe(direction);
        // The watcher keeps the time of the latest event, so after the stop it holds the full
        // time-out and shows that none of the three swipes ended the reaction early.
        waitFor(ReactionTimerEvent::Phase::stop);
        EXPECT_NEAR(reaction.count(), timeout, 0.01);
        EXPECT_EQ(count(kTapTutorialCount), taps);
    }
}

TEST_F(GameTest, TheSignalOfACounterAttackComesSoonerThanTheOthers)
{
    std::map<Game::State, std::vector<double>> waits;
    const auto watching =
        app.engine().bus.subscribe<ReactionTimerEvent>([&](const ReactionTimerEvent& event) {
            if (event.phase == ReactionTimerEvent::Phase::goal)
                waits[fight.state()].push_back((app.now() - event.startTime).count());
        });
    bot.style.barValue = 0; // Nobody is hurt.
    // Indexing the map creates an empty list at first use, so the condition is simply false until
    // counter-attacks come.
    ASSERT_TRUE(bot.playUntil([&] { return waits[kStateStateExecuteCounter].size() == 10; }));

    for (const auto& [state, mean] : {std::pair{kStateExecuteAttack, 755},
                                      {kStateExecuteDefense, 755},
                                      {kStateStateExecuteCounter, 505}}) {
        const auto& times = waits[state];
        // The fixed divisor relies on each round giving one wait of each kind, so that ten
        // counter-attacks come with ten of the others.
        EXPECT_NEAR(std::reduce(times.begin(), times.end()) / 10, mean, 90);
        EXPECT_GT(std::ranges::max(times) - std::ranges::min(times), 50) << "The signal can be foreseen";
    }
}

TEST_F(GameTest, FurtherTapsOnAStoppedBarEarnNoSecondBonus)
{
    // The bar has then been moving for 100 ms, as the first turn begins at 1500 ms.
    app.advance(1600ms);
    tapAt(100);
    bot.tap();
    bot.tap();
    EXPECT_EQ(fight.bonuses().attack, 50);
    // Each tap is counted, even the two that find the bar already stopped.
    EXPECT_EQ(count(kTapTutorialCount), 3);
    EXPECT_EQ(app.audio.timesPlayed("sfx_chalk.wav"), 1);

    // The opponent's bar is not the player's to stop.
    app.advance(300ms);
    bot.tap();
    EXPECT_EQ(app.audio.timesPlayed("sfx_chalk.wav"), 1);
}

TEST_F(GameTest, ABarThatIsNeverTappedStopsAtZero)
{
    // Time is advanced without the bot, which would have tapped the bar.
    ASSERT_TRUE(app.advanceUntil([&] { return fight.state() == kStatePrepareDefense; }));
    EXPECT_EQ(fight.player1().powerBar().getValue(), 0);
    EXPECT_EQ(count(kTapTutorialCount), 0);
}

TEST_F(GameTest, AHintShowsUntilItHasBeenFollowedSixTimes)
{
    zq.settings.write(kTapTutorialCount, 5);
    zq.settings.write(kAttackTutorialCount, 6);
    zq.settings.write(kDefenseTutorialCount, 5);
    const auto hints = [&] { return app.all<Tutorial>().size(); };

    ASSERT_TRUE(bot.playUntil(kStatePrepareAttack));
    EXPECT_EQ(hints(), 2U);
    // On the way the bot taps the bar, which raises that count from 5 to 6, so no tap hint is due
    // when the player's defence bar comes round.
    ASSERT_TRUE(bot.playUntil(kStateExecuteAttack));
    waitFor(ReactionTimerEvent::Phase::goal);
    EXPECT_EQ(hints(), 0U);
    ASSERT_TRUE(bot.playUntil(kStatePrepareDefense));
    EXPECT_EQ(hints(), 0U);
    ASSERT_TRUE(bot.playUntil(kStateExecuteDefense));
    EXPECT_EQ(hints(), 0U);
    waitFor(ReactionTimerEvent::Phase::goal);
    EXPECT_EQ(hints(), 1U);
    ASSERT_TRUE(bot.playUntil(kStateStateMiss));
    EXPECT_EQ(hints(), 0U);
}

TEST_F(GameTest, ARestartEvenOutOfAPausedReactionBeginsAPlayableFirstTurn)
{
    ASSERT_TRUE(bot.playUntil(kStateExecuteDefense));
    const double lostBefore = lost(fight.player2());
    zq.notification.notify(PauseNotification{});
    zq.notification.notify(RestartNotification{});
    EXPECT_FALSE(app.shows("defense_time"));
    EXPECT_EQ(fight.bonuses(), ScoreBonus{});

    // A restarted fight begins its turn after 500 ms instead of 1500 ms.
    ASSERT_TRUE(entersAfter(500ms, kStatePrepareAttack));
    EXPECT_EQ(lost(fight.player2()), lostBefore);
    ASSERT_TRUE(bot.playUntil(kStateStateCriticalHit));
    EXPECT_EQ(fight.bonuses(), (ScoreBonus{.critical = 200, .attack = 50}));
}

TEST_F(GameTest, AFrameCallbackRunsWhileThePlayerHasControlUntilItDeclines)
{
    int calls = 0;
    // The callback answers true twice and false on the third call. About 300 ms of control follow,
    // many more than three frames, so a callback that was not dropped would go on counting.
    fight.addEnterFrameCallback([&] { return ++calls < 3; });
    app.advance(1400ms);
    EXPECT_EQ(calls, 0);
    app.advance(400ms);
    EXPECT_EQ(calls, 3);
}

TEST_F(GameTest, TheHudFollowsEachLifeWithAQuickLayerAndASlowOne)
{
    const auto layers = [&](const char* id) {
        const auto& fill = dynamic_cast<ZQLoadingBar&>(*app.find(id)).fillImages();
        return std::pair{fill[0].image.x(), fill[1].image.x()};
    };
    using testing::DoubleNear;
    using testing::Pair;

    fight.player2().setLifePercent(0.75);
    app.advanceFrames(60);
    zq.notification.notify(PauseNotification{});
    app.advanceFrames(60);
    // Full life lies at -5 and three quarters at -37.75. The second layer has arrived, while the
    // first has covered 20 in its 60 frames and must not move during the 60 frames of pause.
    EXPECT_THAT(layers("player2LifeBar"), Pair(DoubleNear(-25, 0.01), -37.75));
    EXPECT_THAT(layers("player1LifeBar"), Pair(-5, -5));

    zq.notification.notify(ResumeNotification{});
    // At that pace the remaining 12.75 take about 640 ms.
    app.advance(660ms);
    EXPECT_THAT(layers("player2LifeBar"), Pair(-37.75, -37.75));
}

} // namespace
} // namespace kelvane
