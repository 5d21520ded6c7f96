/*
 * Runs the same tests against scrollers from both modules: panning, flings, pinches, sliders,
 * focus moves and bars. The window is 400 by 200 and centred on kMiddle, the map 1200 by 800, so
 * at scale 1 the window shows 1/3 of its width and 1/4 of its height; the expected slider
 * positions and limits follow from these. Fling and zoom switch are shared by the scrollers of one
 * module, so some tests use two. After a removal or fling, app.census() shows whether anything is
 * still running.
 */
#include "tests/zqlibrary/extras/ScrollerFixture.h"

#include <cmath>

namespace test {
namespace {

using engine::Bounds;
using engine::Point;

/// What the scrollers of both modules have in common.
struct ZQScrollerTest : ScrollerFixture, testing::WithParamInterface<std::string> {
    zq::ZQScroller& addScroller(const zq::ZQScrollBarOptions& bars = {},
                                const std::optional<zq::ZQMapMask>& mask = {})
    {
        // The modules have separate types but return the same ZQScroller. The last value, 2, is
        // the largest scale, which zoom(5) runs into below.
        if (GetParam() == "map")
            return mapScroll.addMapScrolling(addMap(), {kWindow, bars, mask, 2});
        return bigMapScroll.addMapScrolling(addMap(), {kWindow, bars, mask, 2});
    }
};

INSTANTIATE_TEST_SUITE_P(Both, ZQScrollerTest, testing::Values("map", "bigMap"),
                         [](const auto& each) { return each.param; });

TEST_P(ZQScrollerTest, PanningStopsAtTheBordersAndTheSlidersFollow)
{
    auto& scroller = addScroller();
    const auto& bottom = scroller.bottomBar().slider();
    const auto& side = scroller.sideBar().slider();

    pan({30, -40});
    EXPECT_THAT(scroller.map().position(), IsAt(250, 80));
    // Sliders go against the map, scaled by the visible part: 30 / 3 = 10 to the left of 220, and
    // 40 / 4 = 10 below 120.
    EXPECT_THAT(bottom.position(), IsAt(210, 230));
    EXPECT_THAT(side.position(), IsAt(430, 130));

    pan({900, -900});
    EXPECT_EQ(scroller.map().contentBounds(), (Bounds{20, -580, 1220, 220}));
    // The borders lie at half of what the window hides: (1200 - 400) / 2 = 400 and (800 - 200) / 2
    // = 300.
    EXPECT_EQ(scroller.xOffset(), 400);
    EXPECT_EQ(scroller.yOffset(), -300);
    EXPECT_NEAR(bottom.contentBounds().left, kWindow.left, 1e-6);
    EXPECT_NEAR(side.contentBounds().bottom, kWindow.bottom, 1e-6);
}

TEST_P(ZQScrollerTest, AFlingMovesOn44FramesAfterItsFirst)
{
    auto& scroller = addScroller();
    const Census atRest = app.census();
    flingRight();
    // The fling's first frame does not move the map yet, so the offset is still the 100 that the
    // finger covered.
    app.advanceFrames();
    EXPECT_NEAR(scroller.xOffset(), 100, 1e-6);

    app.advanceFrames(43);
    EXPECT_NE(app.census(), atRest);
    app.advanceFrames();
    EXPECT_EQ(app.census(), atRest);
    // The fling starts at 1000 / 60 units a frame and keeps 0.9 of its speed each time. The sum of
    // 44 such steps is about 165, which ends near 265, short of the border at 400.
    EXPECT_NEAR(scroller.xOffset(), 100 + 1000.0 / 60 * (1 - std::pow(0.9, 44)) / 0.1, 1e-6);
}

TEST_P(ZQScrollerTest, ACancelledTouchStartsNoFlingAndLeavesNoCount)
{
    auto& scroller = addScroller();
    app.press(kMiddle);
    app.advance(50ms);
    app.move(kMiddle + Point{50, 0});
    app.cancelTouch();
    app.advance(1s);
    pan({10, 0});
    app.advance(1s);
    // 50 from the cancelled drag plus 10 from the pan. A leftover finger would have turned the pan
    // into a pinch, and a fling would have gone past 60.
    EXPECT_EQ(scroller.xOffset(), 60);
}

TEST_P(ZQScrollerTest, TheFlingAndTheZoomSwitchBelongToTheModule)
{
    auto& first = addScroller();
    flingRight();
    app.advanceFrames(3);
    auto& second = addScroller();
    // The fling is stopped and zoom is switched off through first, although second was added
    // later; second then ignores a pinch from 60 to 120.
    first.disableMapControl();
    first.canZoom(false);

    const double stoppedAt = first.xOffset();
    app.press(kMiddle);
    spread({60, 120});
    app.advance(1s);
    EXPECT_EQ(first.xOffset(), stoppedAt);
    EXPECT_EQ(second.map().xScale(), 1);
}

TEST_P(ZQScrollerTest, AFlingEndsTheOneThatAnotherScrollerBeganMeanwhile)
{
    auto& held = addScroller();
    app.press(kMiddle, 2);
    const auto& flung = addScroller();
    held.disableMapControl();
    flingRight();
    held.enableMapControl();
    // Finger 2 went down on held before the other scroller existed. Lifting it begins a new fling
    // in the module, which ends the one on flung before it has moved past 100.
    app.release(kMiddle, 2);
    app.advance(1s);
    EXPECT_NEAR(flung.xOffset(), 100, 1e-6);
}

TEST_P(ZQScrollerTest, TwoFingersZoomAStepWheneverTheyPassTheThreshold)
{
    auto& scroller = addScroller();
    app.press(kMiddle);
    // Distances are compared with the 100 at the start and not with the previous move: 104 and 96
    // are each 4 away, under the threshold of 5, although they are 8 apart.
    spread({100, 104, 96});
    EXPECT_EQ(scroller.map().xScale(), 1);

    app.move(kMiddle + Point{105, 0}, 2);
    // The step at 105 made that the new reference, so 108 is just 3 away and does nothing, while
    // 100 is 5 below and zooms out.
    app.move(kMiddle + Point{108, 0}, 2);
    EXPECT_DOUBLE_EQ(scroller.map().xScale(), 1.05);
    app.move(kMiddle + Point{100, 0}, 2);
    EXPECT_DOUBLE_EQ(scroller.map().yScale(), 1.05 * 0.95);

    // The finger that goes starts no fling, and the one that stays pans on without a jump.
    app.advance(100ms);
    app.release(kMiddle + Point{100, 0}, 2);
    app.advance(100ms);
    app.move(kMiddle + Point{5, 0});
    app.move(kMiddle + Point{12, 0});
    // The move to 5 sets the starting point for the remaining finger, so the map pans by 12 - 5 =
    // 7.
    EXPECT_EQ(scroller.xOffset(), 7);
}

TEST_P(ZQScrollerTest, FingersThatCameFromOutsideDoNotSpoilTheNextPinch)
{
    auto& scroller = addScroller();
    // This finger starts outside the window and ends inside it. It must not be counted, or the
    // next press would look like a second finger.
    pan({-100, -100}, {460, 300});
    EXPECT_EQ(scroller.numTouches(), 0U);

    app.press(kMiddle);
    spread({100, 120});
    EXPECT_DOUBLE_EQ(scroller.map().xScale(), 1.05);
}

TEST_P(ZQScrollerTest, ZoomKeepsTheCentreWithinItsLimits)
{
    auto& scroller = addScroller();
    auto& map = scroller.map();
    pan({300, -100});
    const Point anchor = map.contentToLocal(kMiddle);

    scroller.zoom(5);
    EXPECT_EQ(map.xScale(), 2);
    EXPECT_THAT(map.localToContent(anchor), IsAt(kMiddle.x, kMiddle.y));
    EXPECT_EQ(scroller.xOffset(), 300);
    EXPECT_DOUBLE_EQ(scroller.yProportion(), 0.125);
    // At scale 2 the map is 1600 high, so the window shows 200 / 1600 = 0.125 of it and the slider
    // is 200 * 0.125 = 25 high.
    EXPECT_DOUBLE_EQ(scroller.sideBar().slider().height(), 25);
    EXPECT_THAT(scroller.bottomBar().slider().position(), IsAt(120, 230));

    scroller.zoom(0.01);
    const Bounds content = map.contentBounds();
    // The smallest scale still fills the window: 400 / 1200 is larger than 200 / 800, so the width
    // fits exactly and the height has some to spare.
    EXPECT_NEAR(content.left, kWindow.left, 1e-6);
    EXPECT_NEAR(content.right, kWindow.right, 1e-6);
    EXPECT_LE(content.top, kWindow.top + 1e-6);
    EXPECT_GE(content.bottom, kWindow.bottom - 1e-6);

    scroller.zoom(2);
    pan({-900, -900});
    // Shrinking about the centre at the far corner would uncover the right and bottom of the
    // window, so the map has to be pushed back to those edges.
    scroller.zoom(0.8);
    EXPECT_NEAR(map.contentBounds().right, kWindow.right, 1e-6);
    EXPECT_NEAR(map.contentBounds().bottom, kWindow.bottom, 1e-6);
}

TEST_P(ZQScrollerTest, ASliderMovesTheMapTheOtherWayByTheHiddenFactor)
{
    auto& scroller = addScroller();
    EXPECT_EQ(scroller.barControl(), GetParam() == "bigMap");
    scroller.enableBarControl();

    pan({10, -50}, scroller.bottomBar().slider().position());
    pan({-50, -20}, scroller.sideBar().slider().position());
    // A slider follows its own axis alone. 10 to the right moves the map by -10 * 3 = -30, and 20
    // up moves it by 20 * 4 = 80.
    EXPECT_THAT((Point{scroller.xOffset(), scroller.yOffset()}), IsAt(-30, 80));

    scroller.zoom(2);
    pan({0, 5}, scroller.sideBar().slider().position());
    // At scale 2 the factor for the side bar is 1 / 0.125 = 8, so 5 down takes the offset from 80
    // to 80 - 40 = 40.
    EXPECT_NEAR(scroller.yOffset(), 40, 1e-6);
}

TEST_P(ZQScrollerTest, AFocusMoveTakes25FramesAndThenGivesTheControlsBack)
{
    auto& scroller = addScroller();
    auto& item = scroller.map().insert(std::make_unique<engine::Rect>(engine::Size{10, 10}), {850, 300});
    scroller.disableBarControl();

    scroller.focusOnPoint({0, 0});
    app.advanceFrames(5);
    // The second move replaces the first and takes its own full 25 frames. The pan in between is
    // ignored, or the item would miss the middle.
    scroller.focusOnItem(item);
    app.advanceFrames(24);
    pan({50, 50});
    EXPECT_TRUE(scroller.isFocusMoving());
    app.advanceFrames();

    EXPECT_THAT(item.contentBounds().center(), IsAt(kMiddle.x, kMiddle.y));
    EXPECT_FALSE(scroller.isFocusMoving());
    EXPECT_TRUE(scroller.mapControl());
    // The move restores what it found: bar control was off before it, so it stays off. In the
    // second round it was on, and stopping early brings it back.
    EXPECT_FALSE(scroller.barControl());

    scroller.enableBarControl();
    scroller.focusOnPoint({0, 0});
    app.advanceFrames();
    EXPECT_FALSE(scroller.barControl());
    scroller.stopFocusMove();
    EXPECT_TRUE(scroller.barControl());
}

TEST_P(ZQScrollerTest, AFingerLiftedDuringAFocusMoveIsNotCountedAfterwards)
{
    auto& scroller = addScroller();
    app.press(kMiddle, 7);
    scroller.focusOnPoint(kMiddle);
    app.advanceFrames();
    app.release(kMiddle, 7);
    scroller.stopFocusMove();

    pan({10, 0});
    EXPECT_EQ(scroller.xOffset(), 10);
}

TEST_P(ZQScrollerTest, BarsLieOutsideTheWindowAndTheMask)
{
    const std::string file = "assets/icon.png";
    auto& scroller = addScroller(
        {.width = 8, .yOffset = 3, .customArrow = {{file, 6, 12}}, .sideBarBG = {{file, 14, 180, 2, 10}}},
        zq::ZQMapMask{"assets/General/mask_loading_bar.png", kMiddle.x, kMiddle.y});
    const auto& bottom = scroller.bottomBar();
    const auto& side = scroller.sideBar();
    EXPECT_EQ(bottom.background().contentBounds(), (Bounds{20, 227, 420, 235}));
    // The side bar's centre is at 420 + 14 + 2 = 436, and the bottom bar's at 220 + 3 + 8 = 231.
    // The slider takes a quarter of the 180 high background, 45.
    EXPECT_THAT(side.background().position(), IsAt(436, 120));
    EXPECT_EQ(side.slider().size(), (engine::Size{8, 45}));
    EXPECT_EQ(bottom.arrow()->rotation(), 90);

    pan({0, 40});
    // The slider now runs on 180 units, not 200, so 40 of 800 moves it by 9, from 120 to 111.
    EXPECT_THAT(side.arrow()->position(), IsAt(436, 111));
    EXPECT_THAT(engine.stage.shapesAt({436, 111}),
                testing::ElementsAre(side.arrow(), &side.slider(), &side.background()));
    EXPECT_THAT(engine.stage.shapesAt({25, 25}), testing::IsEmpty());
}

TEST_P(ZQScrollerTest, NothingOutlastsTheMap)
{
    const Census before = app.census();
    auto& scroller = addScroller({.fade = true});
    flingRight();
    scroller.focusOnPoint({});
    app.advanceFrames(2);

    scroller.map().removeSelf();
    // The scroller is still referred to after its map has gone, so these calls must do nothing and
    // start nothing new.
    scroller.focusOnPoint({});
    scroller.zoom(2);
    app.advanceFrames();
    EXPECT_EQ(app.census(), before);

    auto& next = addScroller();
    pan({10, 0});
    EXPECT_EQ(next.xOffset(), 10);
}

} // namespace
} // namespace test
