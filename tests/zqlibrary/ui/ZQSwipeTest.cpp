/*
 * Drives a swipe detector on a 60 by 60 square with scripted touches and collects the directions
 * of the events it sends. A press, an advance of the clock and a lift exercise the speed rule,
 * while moves exercise the distance limit. The fixture only listens, so each test installs the
 * detector with its own options.
 */
#include "zqlibrary/ui/ZQSwipe.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using enum SwipeDirection;

struct ZQSwipeTest : testing::Test {
    ZQSwipeTest()
    {
        pad.events().listen<SwipeEvent>(
            [this](const SwipeEvent& swipe) { swipes.push_back(swipe.direction); });
    }

    // The square reaches 30 each way from here, so a larger offset on either axis lies off it.
    static constexpr Point middle{200, 150};
    test::Harness app;
    engine::Rect& pad =
        app.engine().foreground.add<engine::Rect>(engine::Bounds::around(middle, {60, 60}), engine::kWhite);
    ZQSwipe detector{pad};
    std::vector<SwipeDirection> swipes;
};

TEST_F(ZQSwipeTest, ALiftedFingerSwipesIfItWasFastEnoughOnAverage)
{
    // Speed is judged per axis: 40 in 400 ms is 100 per second and swipes, 39 is 97.5 and does
    // not. A diagonal reports its horizontal direction first, and a lift with no time elapsed
    // still counts if the finger moved.
    const struct {
        Point travel;
        engine::Milliseconds time;
        std::vector<SwipeDirection> expected;
    } cases[] = {
        {{-60, 0}, 400ms, {left}}, {{-60, 0}, 800ms, {}},           {{40, 0}, 400ms, {right}},
        {{39, 0}, 400ms, {}},      {{50, -50}, 200ms, {right, up}}, {{0, 1}, 0ms, {down}},
        {{0, 0}, 0ms, {}},
    };
    detector.addSwipeEventListener({});
    for (const auto& [travel, time, expected] : cases) {
        swipes.clear();
        app.press(middle);
        app.advance(time);
        app.release(middle + travel);
        EXPECT_EQ(swipes, expected) << travel.x << ", " << travel.y << " in " << time.count();
    }
}

TEST_F(ZQSwipeTest, AMovingFingerSwipesOncePastTheLimitEvenOutsideTheObject)
{
    detector.addSwipeEventListener({.xLimit = 75});
    app.press(middle);
    // The limit itself is not enough: 75 stays silent and 76 swipes, though both points lie off
    // the square.
    app.move(middle + Point{75, 0});
    EXPECT_THAT(swipes, IsEmpty());
    app.move(middle + Point{76, 0});
    EXPECT_THAT(swipes, ElementsAre(right));

    app.move(middle + Point{-10, 0});
    app.release(middle + Point{-10, 0});
    EXPECT_THAT(swipes, ElementsAre(right));
}

TEST_F(ZQSwipeTest, ATouchFromElsewhereSwipesByItsTravelButNotByItsLift)
{
    detector.addSwipeEventListener({.xLimit = 75});
    // This press misses the square, so the lift over it reports nothing.
    app.press(middle + Point{50, 0});
    app.release(middle);
    EXPECT_THAT(swipes, IsEmpty());

    app.press(middle + Point{100, 0});
    app.move(middle);
    EXPECT_THAT(swipes, ElementsAre(left));
}

TEST_F(ZQSwipeTest, InstallingTwiceKeepsTheFirstOptionsAndRemovingEndsIt)
{
    detector.addSwipeEventListener({.speedSensitivity = 10});
    detector.addSwipeEventListener({.speedSensitivity = 5000});
    // 20 per second beats 10 but not 5000, so a swipe shows that the first options hold.
    app.drag(middle, middle + Point{20, 0}, 1s);
    EXPECT_THAT(swipes, ElementsAre(right));

    detector.removeSwipeEventListener();
    detector.removeSwipeEventListener();
    // At 1000 per second this would swipe if the detector were still installed.
    app.drag(middle, middle + Point{20, 0}, 20ms);
    EXPECT_THAT(swipes, ElementsAre(right));
}

} // namespace
} // namespace zq
