#include "zqlibrary/foundation/ZQTransition.h"

#include "tests/support/Harness.h"
#include "zqlibrary/foundation/ZQTransitionImproved.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr char kMissing[] = "Transition Warning: Object Missing. Cancelling transition.";

/// Six frames last 100 ms.
struct ZQTransitionTest : testing::Test {
    test::Harness app;
    ZQTransitionImproved tweens{app.engine().bus, app.engine().timers, app.system};
    engine::Group& box = app.engine().stage.add<engine::Group>();
    std::vector<std::string> log;

    /// A callback that notes its name, the time and where the box is.
    std::function<void()> note(const std::string& name)
    {
        return [this, name] {
            log.push_back(name + " at " + std::to_string(std::lround(app.now().count())) + " x " +
                          std::to_string(std::lround(box.x())));
        };
    }
};

TEST_F(ZQTransitionTest, ReportsItsStartItsFractionAndItsEndOnTime)
{
    tweens.to(
        box, {.x = 300},
        {.delay = 100ms, .onStart = note("start"), .onFrac = {0.5, note("half")}, .onComplete = note("end")});
    app.advance(2s);
    EXPECT_THAT(log, ElementsAre("start at 17 x 0", "half at 350 x 140", "end at 600 x 300"));
    EXPECT_EQ(tweens.pendingCount(), 0);
}

TEST_F(ZQTransitionTest, FractionsAtTheEdgesRunAfterTheDelayBeforeTheEndOrNever)
{
    for (const auto& [fraction, name] : {std::pair{0.0, "none"}, {1.0, "all"}, {1.5, "more"}})
        tweens.to(box, {},
                  {.time = 100ms,
                   .delay = 100ms,
                   .onFrac = {fraction, note(name)},
                   .onComplete = fraction == 1 ? note("end") : nullptr});
    app.advance(1s);
    EXPECT_THAT(log, ElementsAre("none at 117 x 0", "all at 200 x 0", "end at 200 x 0"));
}

TEST_F(ZQTransitionTest, CountsNoTimeWhilePausedAndScalesTheRest)
{
    auto tween =
        tweens.to(box, {.x = 100}, {.time = 1s, .transition = easing::inQuad, .onComplete = note("end")});
    app.advanceFrames(30);
    tweens.pauseAll();
    app.advanceFrames(120);
    EXPECT_NEAR(box.x(), 25, 1e-6);

    tweens.resumeAll();
    tween.setTimeScale(2);
    app.advanceFrames(3);
    EXPECT_NEAR(box.x(), 36, 1e-6);
    app.advance(1s);
    EXPECT_THAT(log, ElementsAre("end at 2750 x 100"));
}

TEST_F(ZQTransitionTest, FromJumpsAtOnceAndComesBack)
{
    box.setPosition({5, 7});
    tweens.from(box, {.x = 10}, {.delta = true});
    EXPECT_EQ(box.position(), (engine::Point{15, 7}));
    app.advance(1s);
    EXPECT_EQ(box.position(), (engine::Point{5, 7}));
}

TEST_F(ZQTransitionTest, EndsWithAWarningWhenItsTargetIsRemovedEvenWhilePaused)
{
    const auto unexpected = [] { ADD_FAILURE(); };
    tweens.to(box, {.x = 1}, {.onFrac = {0.1, [&] { box.removeSelf(); }}, .onComplete = unexpected});
    tweens.to(box, {.y = 1}, {.onStart = unexpected}).pause();
    app.advance(1s);
    EXPECT_THAT(app.system.console, ElementsAre(kMissing, kMissing));
    EXPECT_EQ(tweens.pendingCount(), 0);
}

TEST_F(ZQTransitionTest, ControlsReplacePauseAndCancelByKey)
{
    ZQTransitionControls owner;
    const auto tween = [&](const char* name) {
        return tweens.to(box, {}, {.time = 100ms, .onComplete = note(name)});
    };
    owner.startTransition("move", tween("replaced"));
    owner.startTransition("move", tween("held"));
    owner.cancelTransition(owner.startTransition(tween("cancelled")));
    EXPECT_EQ(owner.startTransition(tween("free")), 1);
    owner.pauseTransition("move");
    app.advanceFrames(12);
    owner.resumeAllTransitions();
    app.advance(1s);
    EXPECT_THAT(log, ElementsAre("free at 100 x 0", "held at 300 x 0"));
}

TEST_F(ZQTransitionTest, AnyCallbackMayDestroyTheOwner)
{
    const auto before = app.census();
    std::unique_ptr<ZQTransitionControls> owner;
    const std::function<void()> destroy = [&, name = std::string(40, 'x')] {
        owner.reset();
        log.push_back(name);
    };
    const ZQTweenOptions cases[] = {
        {.onStart = destroy, .onFrac = {0, destroy}, .onComplete = destroy},
        {.onFrac = {1, destroy}, .onComplete = destroy},
        {.onComplete = destroy},
    };
    for (const auto& options : cases) {
        log.clear();
        owner = std::make_unique<ZQTransitionControls>();
        owner->startTransition(tweens.to(box, {.x = 1}, options));
        owner->startTransition(tweens.to(box, {.y = 1}, {.onComplete = destroy}));
        app.advance(1s);
        EXPECT_EQ(log.size(), 1);
        EXPECT_EQ(app.census(), before);
    }
}

TEST_F(ZQTransitionTest, EngineTweensEndWithTheirKeyTheirOwnerOrAllTrackedOnes)
{
    ZQTransition transition{app.engine().tweens};
    const auto tween = [&](ZQTracking tracking) { return transition.animateTo(box, {.x = 1}, {}, tracking); };
    const auto tracked = tween(ZQTracking::tracked);
    const auto first = tween(ZQTracking::untracked);
    const auto second = tween(ZQTracking::untracked);
    {
        ZQTransition::Controls owner;
        owner.startTransition("move", first);
        owner.startTransition("move", second);
        EXPECT_FALSE(first.isRunning());
        transition.cancelAllAnimations();
        EXPECT_FALSE(tracked.isRunning());
        EXPECT_TRUE(second.isRunning());
    }
    EXPECT_FALSE(second.isRunning());
}

} // namespace
} // namespace zq
