/*
 * Runs a chronometer on the app's timers and records the events it sends over the bus. Time moves
 * only when a test advances it, so the tests can look just before and just after a tick. They
 * cover counting down and up, the bounds, and what pausing and stopping do to a tick that is
 * partly over.
 */
#include "zqlibrary/ui/ZQChronometer.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using enum ChronometerEvent::Phase;

struct ZQChronometerTest : testing::Test {
    test::Harness app;
    ZQTimer clock{app.engine().timers};
    engine::EventBus& bus = app.engine().bus;
    std::vector<ChronometerEvent> events;
    engine::Subscription listening =
        bus.subscribe<ChronometerEvent>([this](const ChronometerEvent& event) { events.push_back(event); });
};

TEST_F(ZQChronometerTest, AFiveSecondCountdownIsUpAtTheTwentyFirstTick)
{
    ZQChronometer countdown{clock, bus, {.tick = 250ms, .countdown = true, .initialTime = 5}};
    // Time that passes before the start must not shorten the countdown.
    app.advanceFrames(77);
    countdown.start();
    app.advance(5249ms);
    // One event comes at the start and 20 come from ticks, the last at 5000 ms with time 0. The
    // time is up one tick later, at 5250 ms.
    ASSERT_EQ(events.size(), 21U);
    for (const auto& event : events) {
        EXPECT_EQ(event.phase, timeChanged);
        EXPECT_EQ(event.time, 5 - 0.25 * event.tickCount);
    }

    app.advance(2ms);
    EXPECT_EQ(events.back().phase, timeUp);
    EXPECT_EQ(events.back().time, 0);
    EXPECT_EQ(events.back().elapsedTime, std::nullopt);
}

TEST_F(ZQChronometerTest, CountsUpToItsBoundAndThenKeepsSayingThatTheTimeIsUp)
{
    // A negative tick counts like a positive one but is reported as it was given.
    ZQChronometer watch{clock, bus, {.tick = -1000ms, .maxTime = 10}};
    watch.start();
    app.advance(12s);
    // Ticks 11 and 12 lie beyond the bound, and each says that the time is up. The time stays at
    // 10 while the elapsed time goes on to 12.
    EXPECT_EQ(std::ranges::count(events, timeUp, &ChronometerEvent::phase), 2);
    EXPECT_EQ(events.back().tick, -1000ms);
    EXPECT_EQ(watch.time(), 10);
    EXPECT_EQ(watch.elapsedTime(), 12);

    watch.decreaseTime(4);
    EXPECT_EQ(events.back().time, 6);
    // Taking 4 off the time adds 4 to the elapsed time, 12 + 4.
    EXPECT_EQ(events.back().elapsedTime, 16);
    watch.reset();
    EXPECT_EQ(events.back().time, 0);
    EXPECT_EQ(events.back().tickCount, 0);
}

TEST_F(ZQChronometerTest, TenthsOfASecondReachABoundExactly)
{
    ZQChronometer countdown{clock, bus, {.tick = 100ms, .countdown = true, .initialTime = 2}};
    countdown.start();
    app.advance(2050ms);
    EXPECT_EQ(events.back().phase, timeChanged);
    // Exactly zero is required: subtracting 0.1 twenty times in floating point would leave a small
    // remainder.
    EXPECT_EQ(countdown.time(), 0);
}

TEST_F(ZQChronometerTest, PausedTimeNeverCountsAndRunningTimeIsNeverLost)
{
    ZQChronometer watch{clock, bus, {}};
    watch.start();
    app.advance(1500ms);
    watch.pause();
    app.advance(10s);
    watch.pause();
    EXPECT_EQ(watch.time(), 1.5);

    watch.resume();
    app.advance(250ms);
    // Resuming a running watch must keep the 250 ms already run: 1.5 + 0.25 + 0.25 makes 2.
    watch.resume();
    app.advance(250ms);
    EXPECT_EQ(watch.time(), 2);
}

TEST_F(ZQChronometerTest, StoppingDropsTheTickInProgress)
{
    ZQChronometer watch{clock, bus, {}};
    watch.start();
    app.advance(1500ms);
    watch.stop();
    app.advance(3s);
    watch.start();
    app.advance(1s);
    // The half second before the stop is lost, so one second from each run remains.
    EXPECT_EQ(watch.time(), 2);
}

} // namespace
} // namespace zq
