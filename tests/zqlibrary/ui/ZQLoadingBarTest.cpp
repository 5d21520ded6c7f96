/*
 * Builds loading bars from layers 300 wide and checks where those layers stand as the value
 * changes. A layer normally slides from a full length outside its place, at an empty bar, to 0 at
 * a full one; a bar can also scale its layers or hand the fraction to a function. Animated changes
 * run on transitionImproved, so tests advance frames and then read the positions. They also cover
 * pausing, replacing a running change, and a speed of zero.
 */
#include "zqlibrary/ui/ZQLoadingBar.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using testing::DoubleNear;
using testing::ElementsAre;

struct ZQLoadingBarTest : testing::Test, test::StyleFixture {
    /// With a layer of 300 by 20 for each speed factor.
    ZQLoadingBar& newBar(ZQLoadingBar::Options settings, const std::vector<double>& speeds = {1})
    {
        for (const double speed : speeds)
            settings.fillImages.push_back({test::block(300, 20), speed});
        return engine.foreground.add<ZQLoadingBar>(engine, style, transitionImproved, settings);
    }

    static std::vector<long> layerXs(const ZQLoadingBar& bar)
    {
        std::vector<long> xs;
        // Positions in mid-animation are fractions, so they are rounded before they are compared.
        for (const auto& layer : bar.fillImages())
            xs.push_back(std::lround(layer.image.x()));
        return xs;
    }
};

TEST_F(ZQLoadingBarTest, PlacesItsLayersByRangeOrientationAndInsets)
{
    // The offset is the empty part of the bar: 25 of 100 leaves three quarters of 300, which gives
    // -225. A negative value counts by its size, and 150 of 100 is not held back but overshoots to
    // 150. A range from 100 down puts 25 at three quarters. Only the direction of the orientation
    // matters, so {0, 9} moves by the height: three quarters of 20 is 15. The insets shift the two
    // ends, from -300 to -271 and from 0 to -5.
    const struct {
        ZQLoadingBar::Options settings;
        Point expected;
    } cases[] = {
        {{.initialValue = 25, .maxValue = 100}, {-225, 0}},
        {{.initialValue = -25, .maxValue = 100}, {-225, 0}},
        {{.initialValue = 150, .maxValue = 100}, {150, 0}},
        {{.initialValue = 25, .minValue = 100}, {-75, 0}},
        {{.initialValue = 25}, {-300, 0}},
        {{.initialValue = 25, .maxValue = 100, .orientation = {-1, 0}}, {225, 0}},
        {{.initialValue = 25, .maxValue = 100, .orientation = {0, 9}}, {0, -15}},
        {{.maxValue = 1, .fillInsetLeft = -29, .fillInsetRight = -5}, {-271, 0}},
        {{.initialValue = 1, .maxValue = 1, .fillInsetLeft = -29, .fillInsetRight = -5}, {-5, 0}},
    };
    for (const auto& [settings, expected] : cases)
        EXPECT_EQ(newBar(settings).fillImages()[0].image.position(), expected) << expected.x;
}

TEST_F(ZQLoadingBarTest, EachLayerMovesAtItsOwnSpeedAndPausesWithTheBar)
{
    auto& bar = newBar({.initialValue = 100, .maxValue = 100, .speed = 0.1}, {0, 0.4, 1});
    bar.setValue(0, true);
    app.advanceFrames(60);
    bar.pause();
    app.advanceFrames(60);
    // A speed of 0.1 per millisecond moves the last layer by 100 in 60 frames, and the others by
    // their factors of that. The 60 paused frames add nothing.
    EXPECT_THAT(layerXs(bar), ElementsAre(0, -40, -100));

    bar.resume();
    app.advanceFrames(150);
    bar.stop();
    app.advanceFrames(60);
    // After 210 running frames the last layer has reached its end at -300, while the slower one
    // has come 0.4 times 350, or 140, and is stopped there.
    EXPECT_THAT(layerXs(bar), ElementsAre(0, -140, -300));
}

TEST_F(ZQLoadingBarTest, ANewValueEndsASlowerChangeThatIsStillRunning)
{
    for (const bool animate : {true, false}) {
        auto& bar = newBar({.initialValue = 100, .maxValue = 100, .speed = 0.1}, {0.4, 1});
        // The slower layer would need 7.5 seconds for this change. Were it left running, it would
        // still pull that layer away after the new value has been set.
        bar.setValue(0, true);
        app.advance(500ms);
        bar.setValue(100, animate);
        app.advance(10s);
        EXPECT_THAT(layerXs(bar), ElementsAre(0, 0)) << animate;
    }
}

TEST_F(ZQLoadingBarTest, AScalingBarGrowsFromItsReferencePoint)
{
    auto& bar = newBar({.maxValue = 10,
                        .position = {200, 100},
                        .fillReferencePoint = engine::ReferencePoint::centerLeft,
                        .speed = 0.001,
                        .animation = kLoadingBarAnimationScale});
    const auto& layer = bar.fillImages()[0].image;
    // An empty bar keeps a tiny scale instead of zero.
    EXPECT_EQ(layer.xScale(), 0.001);
    bar.setValue(10, true);
    app.advanceFrames(30);
    // Half a second at 0.001 per millisecond gives a scale of 0.5. The left edge stays at 50, half
    // the width from the centre at 200, and the right edge reaches 50 + 150.
    EXPECT_THAT(layer.contentBounds().left, DoubleNear(50, 0.001));
    EXPECT_THAT(layer.contentBounds().right, DoubleNear(200, 0.5));
    EXPECT_EQ(layer.yScale(), 1);
}

TEST_F(ZQLoadingBarTest, AnAnimationFunctionShowsTheFractionInsteadOfTheLayers)
{
    std::vector<std::pair<double, bool>> calls;
    auto& bar = newBar({.maxValue = 8, .animation = [&](ZQLoadingBar&, double fraction, bool animate) {
                            calls.emplace_back(fraction, animate);
                        }});
    bar.setValue(2, true);
    // The function is called once on creation, without animation, and then with 2 of 8 as 0.25.
    // The layers stay where they were.
    EXPECT_THAT(calls, ElementsAre(std::pair{0.0, false}, std::pair{0.25, true}));
    EXPECT_THAT(layerXs(bar), ElementsAre(0));
}

TEST_F(ZQLoadingBarTest, ABarWithoutSpeedStartsNoEndlessTween)
{
    // A duration worked out as distance over speed would divide by zero here, both for no distance
    // and for a real one. The bar stays put and no transition may be left pending.
    auto& bar = newBar({.maxValue = 100, .speed = 0});
    bar.setValue(0, true);
    bar.setValue(50, true);
    app.advance(100ms);
    EXPECT_THAT(layerXs(bar), ElementsAre(-300));
    EXPECT_EQ(transitionImproved.pendingCount(), 0U);
}

} // namespace
} // namespace zq
