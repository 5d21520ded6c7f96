/*
 * Moves a simulated clock and checks when timers, frames and tweens act. No real time passes, so
 * expected values can be exact to the millisecond. Callbacks write to the fixture's log, where
 * their order shows which came first.
 */
#include "tests/engine/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
using Time = EngineTest;

TEST_F(Time, TimersFireInOrderOfDueTimeAndDoNotDrift)
{
    const auto stamp = [&](const char* name) {
        return [this, name] { log.push_back(name + std::to_string(std::lround(app.now().count()))); };
    };
    // The whole 5s go by in one call, yet every callback sees its own due time as the present. The
    // repeats therefore come at 7, 14 and 21, and a timer started by another at 3 fires at 4.
    // Timers due together fire in the order in which they were started.
    engine.timers.start(7ms, stamp("repeat"), 3);
    engine.timers.start(3ms, [&] { engine.timers.start(1ms, stamp("chained")); });
    engine.timers.start(7ms, stamp("later"));
    engine.timers.start(5ms, stamp("cancelled")).cancel();
    engine.advance(5s);
    EXPECT_THAT(log, ElementsAre("chained4", "repeat7", "later7", "repeat14", "repeat21"));
    EXPECT_EQ(engine.timeUntilDue(), std::nullopt);
}

TEST_F(Time, NeitherAPauseNorASuspensionCounts)
{
    Timer timer = engine.timers.start(100ms, note("fired"));
    app.advance(30ms);
    timer.pause();
    app.advance(1s);
    // Pausing twice must not need two resumes. The time that counts is 30 + 69 + 1 = 100ms; the
    // paused second and the suspended hour add nothing.
    timer.pause();
    timer.resume();
    app.suspend();
    EXPECT_TRUE(app.audio.suspended);
    app.advance(1h);
    app.resume();
    app.advance(69ms);
    EXPECT_THAT(log, IsEmpty());
    app.advance(1ms);
    EXPECT_THAT(log, ElementsAre("fired"));
    EXPECT_FALSE(timer.isPending());
}

TEST_F(Time, SixtyFramesComeInASecondHoweverItIsCutUp)
{
    // Starts after a long time and off the whole second, so accumulated rounding would show. The
    // steps below add up to 1000ms; the one of 492ms has to deliver many frames and the one of 0ms
    // must add none.
    app.advance(24h + 5ms);
    int frames = 0;
    engine.bus.listen<FrameEvent>([&](const FrameEvent&) { ++frames; });
    for (const Milliseconds step : {1ms, 7ms, 492ms, 0ms, 500ms})
        engine.advance(step);
    EXPECT_EQ(frames, 60);
}

TEST_F(Time, TweensGoToAndComeFromTheirValues)
{
    auto& square = layer.add<Rect>(Size{10, 10});
    square.setPosition({10, 10});
    // The delay comes first, so at 200ms this tween is 100ms into its 200ms: x is halfway from 10
    // to 110, at 60.
    engine.tweens.to(square, {.x = 110},
                     {.time = 200ms, .delay = 100ms, .onStart = note("start"), .onComplete = note("end")});
    // With delta set, y starts 40 away from its present value, and at once: 10 + 40 = 50. Half the
    // time squared is 0.25, so at 200ms y is 50 - 0.25 * 40 = 40.
    engine.tweens.from(square, {.y = 40},
                       {.time = 400ms, .easing = [](double t) { return t * t; }, .delta = true});
    Tween cancelled =
        engine.tweens.to(square, {.width = 50}, {.time = 400ms, .onComplete = note("cancelled")});
    EXPECT_EQ(square.position(), (Point{10, 50}));

    app.advance(200ms);
    EXPECT_NEAR(square.x(), 60, 1e-6);
    EXPECT_NEAR(square.y(), 40, 1e-6);
    EXPECT_THAT(log, ElementsAre("start"));
    // Cancelling leaves the width where it is, halfway from 10 to 50, and its completion is not
    // called.
    cancelled.cancel();

    app.advance(200ms);
    EXPECT_EQ(square.position(), (Point{110, 10}));
    EXPECT_NEAR(square.width(), 30, 1e-6);
    EXPECT_THAT(log, ElementsAre("start", "end"));
    EXPECT_EQ(engine.tweens.runningCount(), 0);
}

TEST_F(Time, ACrossDissolveSwapsTwoObjects)
{
    auto& source = layer.add<Rect>(Size{10, 10});
    auto& target = layer.add<Rect>(Size{10, 10});
    target.setVisible(false);
    engine.tweens.crossDissolve(source, target, 400ms);
    app.advance(100ms);
    EXPECT_NEAR(source.alpha(), 0.75, 1e-6);
    EXPECT_NEAR(target.alpha(), 0.25, 1e-6);
    app.advance(300ms);
    // The hidden target was made visible by the dissolve, and at its end the source has left the
    // tree, so the reference to it must not be used any more.
    EXPECT_THAT(app.all<Rect>(), ElementsAre(&target));
}

} // namespace
} // namespace test
