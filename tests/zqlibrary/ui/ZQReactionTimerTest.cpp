/*
 * Runs a reaction timer on a simulated clock and checks the time it reports relative to its goal.
 * The fixture records the phases and the last reaction time from the event bus, while the tests
 * advance the clock between calls to start, pause, resume, stop and reset. Time spent paused must
 * not count, neither towards the goal nor towards the time out.
 */
#include "zqlibrary/ui/ZQReactionTimer.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum ReactionTimerEvent::Phase;

struct ZQReactionTimerTest : testing::Test {
    test::Harness app;
    ZQTimer clock{app.engine().timers};
    // Takes the clock and the bus, which are declared above it and therefore outlive it.
    ZQReactionTimer timer{clock, app.engine().bus, {.timegoal = 1000ms}};
    std::vector<ReactionTimerEvent::Phase> phases;
    engine::Milliseconds reported{};
    engine::Subscription listening =
        app.engine().bus.subscribe<ReactionTimerEvent>([this](const ReactionTimerEvent& event) {
            phases.push_back(event.phase);
            reported = event.reactionTime;
        });
};

TEST_F(ZQReactionTimerTest, MeasuresFromTheGoalAndLeavesPausesOut)
{
    // Expected is before + after - 1000, as in 500 + 900 - 1000 = 400. The pause of 9000 ms is
    // longer than the time out and still does not end the run.
    const struct {
        engine::Milliseconds before, pause, after, expected;
    } cases[] = {
        {1250ms, 0ms, 0ms, 250ms},
        {300ms, 0ms, 0ms, -700ms},
        {500ms, 2000ms, 900ms, 400ms},
        {1100ms, 9000ms, 50ms, 150ms},
    };
    for (const auto& [before, pause, after, expected] : cases) {
        phases.clear();
        timer.start();
        app.advance(before);
        timer.pause();
        app.advance(pause);
        timer.resume();
        app.advance(after);
        timer.stop();
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(timer.reactionTime(), expected);
        // A stop ahead of the goal reports a negative time and sends no goal event.
        EXPECT_EQ(phases, expected < 0ms ? (std::vector{start, stop}) : (std::vector{start, goal, stop}));
    }
}

TEST_F(ZQReactionTimerTest, StopsByItselfAtTheTimeOut)
{
    timer.start();
    app.advance(999ms);
    // A start during a run is ignored: the goal still comes 1000 ms after the first one.
    timer.start();
    EXPECT_THAT(phases, ElementsAre(start));
    // The time out counts from the goal, so the run ends at 1000 + 5000 ms. This step reaches
    // 5999.
    app.advance(5000ms);
    EXPECT_THAT(phases, ElementsAre(start, goal));
    app.advance(1ms);
    EXPECT_THAT(phases, ElementsAre(start, goal, stop));
    EXPECT_EQ(reported, 5000ms);
}

TEST_F(ZQReactionTimerTest, RoundingMakesNeitherAStopAtTheGoalEarlyNorATimeOutShort)
{
    // Goals such as 1000 / 3 ms and an odd pause have no exact binary form, yet the comparison
    // below is exact. A stop right at the goal must give 0, and one at the time out the full time
    // out.
    for (int run = 1; run <= 50; ++run) {
        timer.timegoal = 1000.0ms / run;
        timer.timeout = 700.1ms * run;
        for (const engine::Milliseconds wait : {engine::Milliseconds{}, timer.timeout}) {
            timer.start();
            timer.pause();
            app.advance(100.7ms);
            timer.resume();
            app.advance(timer.timegoal + wait);
            timer.stop();
            ASSERT_EQ(reported.count(), wait.count()) << run;
        }
    }
}

TEST_F(ZQReactionTimerTest, WhilePausedItIgnoresStopAndASecondPause)
{
    timer.start();
    app.advance(1200ms);
    timer.pause();
    app.advance(700ms);
    // Neither call may disturb the pause: both stretches of 700 ms stay out of the result, which
    // is 1200 - 1000.
    timer.stop();
    timer.pause();
    app.advance(700ms);
    EXPECT_THAT(phases, ElementsAre(start, goal));

    timer.resume();
    timer.stop();
    EXPECT_EQ(reported, 200ms);
}

TEST_F(ZQReactionTimerTest, ResetEndsEvenAPausedRunInSilence)
{
    timer.start();
    timer.pause();
    timer.reset();
    // After the reset there is no paused run left to resume, so neither goal nor stop follows.
    timer.resume();
    app.advance(10s);
    EXPECT_THAT(phases, ElementsAre(start));
    EXPECT_EQ(timer.state(), ZQReactionTimer::State::kReactionTimerStateStoped);
}

} // namespace
} // namespace zq
