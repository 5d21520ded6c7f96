/*
 * Covers what sets ZQMapScroll apart: fading bars, the switch that turns zoom off, the checks on a
 * new map and touches passed through to objects on the map. The tests drive a scroller with
 * simulated fingers and time, then read its offsets, bars and touch count. With pass-through on, a
 * single finger belongs to the map's objects until a second one arrives and the scroller takes
 * over for a pinch.
 */
#include "tests/zqlibrary/extras/ScrollerFixture.h"

namespace test {
namespace {

using engine::Point;
using Phase = engine::TouchEvent::Phase;
using ZQMapScrollTest = ScrollerFixture;

TEST_F(ZQMapScrollTest, BarsFadeWhileTheMapRestsAndComeBackEvenAtABorder)
{
    auto& scroller = mapScroll.addMapScrolling(addMap(), {.scrollBorders = kWindow});
    const auto& bars = scroller.barGroup();
    EXPECT_EQ(scroller.sideBar().slider().width(), 5);
    // Two seconds without a touch leave the bars opaque, so the fade is started by a pan and not
    // by creation.
    app.advance(2s);
    EXPECT_EQ(bars.alpha(), 1);

    pan({900, 0});
    app.advance(750ms);
    EXPECT_NEAR(bars.alpha(), 0.5, 1e-6);
    // The map already stands at its border and cannot move by these 10 units, yet the pan restarts
    // the fade: alpha is back at 1 after 150 ms and reaches 0 at 150 + 850 = 1000 ms.
    pan({10, 0});
    app.advance(150ms);
    EXPECT_EQ(bars.alpha(), 1);
    app.advance(850ms);
    EXPECT_EQ(bars.alpha(), 0);
}

TEST_F(ZQMapScrollTest, GivenBarOptionsDoNotFadeAndBackgroundsShowOnlyOnRequest)
{
    // Giving .bars, even empty, replaces the defaults, and with them the fading seen in the
    // previous test.
    auto& scroller = mapScroll.addMapScrolling(addMap(), {.scrollBorders = kWindow, .bars = {}});
    const auto& bar = scroller.bottomBar();
    pan({10, 0});
    app.advance(2s);
    EXPECT_EQ(scroller.barGroup().alpha(), 1);

    scroller.showBars();
    EXPECT_FALSE(bar.background().isVisible());
    scroller.setShouldShow(true);
    scroller.showBars();
    scroller.hideBars();
    // The zoom changes the slider's proportion, but that must not bring back a slider that
    // hideBars has hidden.
    scroller.zoom(1.5);
    EXPECT_TRUE(bar.background().isVisible());
    EXPECT_FALSE(bar.slider().isVisible());
}

TEST_F(ZQMapScrollTest, WithZoomOffTheFingerThatMovesFirstGivesWay)
{
    auto& scroller = mapScroll.addMapScrolling(addMap(), {.scrollBorders = kWindow});
    scroller.canZoom(false);
    app.press(kMiddle);
    spread({60, 90});
    app.release(kMiddle + Point{90, 0}, 2);
    EXPECT_EQ(scroller.numTouches(), 1U);

    // The first move of the remaining finger just sets a new starting point, so the offset is 21 -
    // 1 = 20 and the map does not jump.
    app.move(kMiddle + Point{1, 0});
    app.move(kMiddle + Point{21, 0});
    EXPECT_EQ(scroller.xOffset(), 20);
}

TEST_F(ZQMapScrollTest, AMapWithoutASizeIsRefusedAndOneNotOnDisplayIsWrapped)
{
    EXPECT_THAT([&] { (void)mapScroll.addMapScrolling(std::make_unique<engine::Group>(), {kWindow}); },
                stopsWith("ERROR : ZQMapScroll : addMapScrolling - The map has no size"));

    auto map = std::make_unique<engine::Group>();
    // The size comes from the group's content: a window 400 wide over a map 900 wide gives 4/9.
    map->add<engine::Rect>(engine::Size{900, 900});
    EXPECT_DOUBLE_EQ(mapScroll.addMapScrolling(std::move(map), {kWindow})->xProportion(), 4.0 / 9);
}

struct ZQMapScrollPassThroughTest : ScrollerFixture {
    ZQMapScrollPassThroughTest()
    {
        // Members are initialised before this body runs, so the scroller and its map exist here.
        // The button sits in the middle of the 1200 by 800 map, which lies under kMiddle until the
        // map moves.
        scroller.map().insert(std::make_unique<engine::Button>(engine::Button::Options{
                                  .size = {40, 40},
                                  .callbacks = {.onRelease = [this](const auto&) { ++taps; }},
                              }),
                              {600, 400});
    }

    int taps = 0;
    zq::ZQScroller& scroller =
        mapScroll.addMapScrolling(addMap(), {.scrollBorders = kWindow, .passThrough = true});
};

TEST_F(ZQMapScrollPassThroughTest, SingleTouchesReachTheMapsObjectsAgainAndAgain)
{
    // Finger 1 comes twice in a row, so a finger's earlier touch must not block its next one.
    for (const engine::TouchId finger : {1, 1, 2, 3}) {
        app.press(kMiddle, finger);
        app.release(kMiddle, finger);
    }
    pan({10, 0}, {100, 100});
    EXPECT_EQ(taps, 4);
    EXPECT_EQ(scroller.xOffset(), 10);
}

TEST_F(ZQMapScrollPassThroughTest, ASecondFingerTurnsAPressOnAnObjectIntoAPinch)
{
    app.press(kMiddle);
    spread({100, 120});
    app.release(kMiddle);
    EXPECT_DOUBLE_EQ(scroller.map().xScale(), 1.05);
    EXPECT_EQ(taps, 0);

    // The second finger is still down at this point. Suspending must clear it, or finger 5 would
    // count as part of a pinch and not tap the button.
    app.suspend();
    app.resume();
    app.press(kMiddle, 5);
    app.release(kMiddle, 5);
    EXPECT_EQ(taps, 1);
}

TEST_F(ZQMapScrollPassThroughTest, TheMapHearsOnceThatAPinchHasTakenItsFinger)
{
    const Point place{100, 100};
    scroller.map().insert(std::make_unique<engine::Rect>(engine::Size{40, 40}),
                          scroller.map().contentToLocal(place));
    std::vector<Phase> heard;
    scroller.map().events().listen<engine::TouchEvent>([&](const engine::TouchEvent& touch) {
        heard.push_back(touch.phase);
        return touch.phase == Phase::began;
    });

    app.press(place);
    spread({});
    EXPECT_THAT(heard, testing::ElementsAre(Phase::began, Phase::cancelled));
}

TEST_F(ZQMapScrollPassThroughTest, AFingerThatComesWithinFiveUnitsOfAnEdgeCountsAsGone)
{
    scroller.map().events().listen<engine::TouchEvent>([](const auto&) { return true; });
    // The window runs from (20, 20) to (420, 220), and the limit itself counts as gone: 25 is 20 +
    // 5 and 415 is 420 - 5, while 26 and 414 are still inside.
    const std::pair<Point, bool> cases[] = {{{25, 100}, true},  {{415, 100}, true}, {{100, 25}, true},
                                            {{100, 215}, true}, {{26, 26}, false},  {{414, 214}, false}};
    for (const auto& [place, isGone] : cases) {
        app.press({100, 100});
        app.move(place);
        spread({});
        // If the first finger counts as gone, the second is a single touch that the map's listener
        // takes, which leaves 0; otherwise the two form a pinch.
        EXPECT_EQ(scroller.numTouches(), isGone ? 0U : 2U) << place.x << ", " << place.y;
        app.cancelTouch(1);
        app.cancelTouch(2);
    }
}

} // namespace
} // namespace test
