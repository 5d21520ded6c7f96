/*
 * Tests the scroller for big maps together with ZQGroupManager, which creates and destroys parts
 * of a map as they come near the screen or leave it. Simulated fingers pan, fling and pinch a map
 * behind a window of 400 by 200, and the callbacks given to the scroller may refuse a move or pass
 * it on to the manager. The strips record their own creation in a shared set, so a test can read
 * from it which parts exist at a given moment.
 */
#include "tests/zqlibrary/extras/ScrollerFixture.h"

#include <cmath>
#include <set>

namespace test {
namespace {

using engine::Point;
using testing::ElementsAre;
using zq::ZQBigMapScroll;
using zq::ZQGroupManager;

struct ZQBigMapScrollTest : ScrollerFixture {
    using ScrollerFixture::ScrollerFixture;

    ZQBigMapScroll::Scroller& addScroller(ZQBigMapScroll::Callbacks callbacks = {})
    {
        return bigMapScroll.addMapScrolling(addMap(),
                                            {.scrollBorders = kWindow, .callbacks = std::move(callbacks)});
    }

    /// A strip 100 wide, known by its left edge.
    ZQGroupManager::Element strip(int x, bool isForeground = false)
    {
        const auto create = [this, x](const auto&) {
            // Fails the test if a strip is made a second time without having been destroyed in
            // between.
            EXPECT_TRUE(created.insert(x).second);
            auto group = std::make_unique<engine::Group>();
            group->add<engine::Rect>(engine::Bounds::at({}, {100, 400}), engine::kWhite);
            group->setId(std::to_string(x));
            return group;
        };
        const auto destroy = [this, x](const auto&, engine::DisplayObject& object) {
            created.erase(x);
            object.removeSelf();
        };
        return {static_cast<double>(x), 0, 100, 400, create, destroy, isForeground};
    }
    ZQGroupManager& addManager(std::vector<ZQGroupManager::Element> elements)
    {
        return engine.foreground.add<ZQGroupManager>(screen, engine.system,
                                                     ZQGroupManager::Options{std::move(elements)});
    }

    std::set<int> created;
};

TEST_F(ZQBigMapScrollTest, ARefusedMoveFreezesEverythingButZoom)
{
    std::vector<Point> asked;
    auto& scroller = addScroller({.onMoving = [&](Point delta) {
        asked.push_back(delta);
        return false;
    }});
    pan({30, -5});
    EXPECT_THAT(asked, ElementsAre(IsAt(30, -5)));

    pan({10, 0}, scroller.bottomBar().slider().position());
    flingRight();
    scroller.focusOnPoint({});
    app.advance(2s);
    // The position now names the centre of the map: -380 + 600 is 220 and -280 + 400 is 120, the
    // middle of the window. None of the four attempts has moved it.
    EXPECT_THAT(scroller.map().position(), IsAt(kMiddle.x, kMiddle.y));
    scroller.zoom(2);
    EXPECT_EQ(scroller.map().xScale(), 2);
}

TEST_F(ZQBigMapScrollTest, TheCallbacksDecideWhetherAFlingStartsAndStops)
{
    bool mayStart = false;
    bool mayStop = false;
    auto& scroller =
        addScroller({.onStartMoving = [&] { return mayStart; }, .onStopMoving = [&] { return mayStop; }});
    const Census atRest = app.census();
    flingRight();
    EXPECT_EQ(app.census(), atRest);

    mayStart = true;
    flingRight();
    app.tap(kMiddle);
    app.advance(2s);
    // The two drags account for at most 200 units, so the rest comes from a fling that the tap was
    // not allowed to stop.
    EXPECT_GT(scroller.xOffset(), 360);
    EXPECT_NE(app.census(), atRest);
    mayStop = true;
    // The fling asks again as it runs, so it ends within a few frames once the callback agrees.
    app.advanceFrames();
    EXPECT_EQ(app.census(), atRest);
}

TEST_F(ZQBigMapScrollTest, TheLatestCallbacksServeAllScrollersWhileTheirMapLasts)
{
    auto& first = addScroller();
    auto& second = addScroller({.onMoving = [](Point) { return false; }});
    // The second map lies on top. With its control off the touch reaches the first one, whose move
    // is still refused by the callbacks added last.
    second.disableMapControl();
    pan({10, 0});
    EXPECT_EQ(first.xOffset(), 0);

    second.removeSelf();
    pan({10, 0});
    EXPECT_EQ(first.xOffset(), 10);
}

TEST_F(ZQBigMapScrollTest, ACallbackMayRemoveTheMap)
{
    const Census before = app.census();
    int movesLeft = 9;
    engine::Group* map = nullptr;
    // The callback reads the pointer when a move happens, by which time the assignment is done.
    // Ending at exactly 0 also shows that no move is reported once the map is gone.
    map = &addScroller({.onMoving = [&](Point) {
               if (--movesLeft == 0)
                   map->removeSelf();
               return true;
           }}).map();
    flingRight();
    app.advance(1s);
    EXPECT_EQ(movesLeft, 0);
    EXPECT_EQ(app.census(), before);
}

TEST_F(ZQBigMapScrollTest, TouchesGoToTheMapAndOnToWhatLiesBelow)
{
    int heardBelow = 0;
    engine.foreground.add<engine::Rect>(kWindow, engine::kBlack)
        .events()
        .listen<engine::TouchEvent>([&](const auto&) { ++heardBelow; });
    auto& manager = addManager({strip(0), strip(2000)});
    std::vector<engine::TouchEvent::Phase> heard;
    manager.touch = [&](const engine::TouchEvent& touch) {
        heard.push_back(touch.phase);
        return false;
    };
    bigMapScroll.addMapScrolling(manager, {kWindow});

    pan({-10, 0});
    using enum engine::TouchEvent::Phase;
    // The map hears the whole touch, while the rectangle below hears just one event of it.
    EXPECT_THAT(heard, ElementsAre(began, moved, ended));
    EXPECT_EQ(heardBelow, 1);
    // The strip at 2000 is too far off to be created, yet its right edge still counts towards the
    // size of the map.
    EXPECT_TRUE(app.system.printed("xMax: 2100"));
}

TEST_F(ZQBigMapScrollTest, CleaningStopsTheMapAndLeavesItOnDisplay)
{
    auto& scroller = addScroller();
    flingRight();
    scroller.focusOnPoint({});
    scroller.cleanMapScrolling();
    scroller.enableMapControl();
    // Neither the fling, the focus nor this pan has an effect after the cleaning, so the offset
    // stays at the 100 units of the drag.
    pan({10, 0});
    app.advance(1s);
    EXPECT_NEAR(scroller.xOffset(), 100, 1e-6);

    EXPECT_TRUE(scroller.sideBar().background().isVisible());
    scroller.hideBars();
    EXPECT_FALSE(scroller.sideBar().background().isVisible());
}

TEST_F(ZQBigMapScrollTest, ANewCentrePointIsLimitedAndReported)
{
    int calls = 0;
    auto& scroller = addScroller({.onMoving = [&](Point) { return ++calls < 0; }});
    // Half a window must fit on each side of the point, which keeps x at 200 or more and y at 800
    // - 100 = 700 or less. The callback returns false each time, but here its answer does not hold
    // the map back.
    EXPECT_THAT(scroller.setNewCenterPoint({50, 790}), IsAt(200, 700));
    EXPECT_THAT(scroller.map().contentBounds().topLeft(), IsAt(0, -600));
    EXPECT_THAT(scroller.setNewCenterPoint({500, 300}), IsAt(500, 300));
    EXPECT_THAT(scroller.map().localToContent({500, 300}), IsAt(200, 100));
    EXPECT_EQ(calls, 2);
}

TEST_F(ZQBigMapScrollTest, InsertedObjectsStayInsideTheMapWhateverTheZoom)
{
    auto& scroller = addScroller();
    scroller.zoom(2);
    const auto place = [&](Point position, Point offset = {}) {
        return scroller.insertObjectAt(std::make_unique<engine::Rect>(engine::Size{40, 20}), position, offset)
            .position();
    };
    EXPECT_THAT(place({300, 200}), IsAt(300, 200));
    EXPECT_THAT(place({-5, 1500}), IsAt(20, 790));
    // The limits apply before the offset. Half the object's size keeps it at (1180, 10), and
    // adding (3, -4) gives (1183, 6).
    EXPECT_THAT(place({1190, 0}, {3, -4}), IsAt(1183, 6));
}

TEST_F(ZQBigMapScrollTest, AGroupManagerCreatesOnlyWhatIsWithin100UnitsOfTheScreen)
{
    auto& manager =
        addManager({strip(-201), strip(-200, true), strip(580), strip(581), strip(100, true), strip(3000)});
    // The screen runs from 0 to 480. The strip at -200 ends at -100 and the one at 580 starts 100
    // past the right edge, so both just qualify, while -201 and 581 miss by one unit.
    EXPECT_THAT(created, ElementsAre(-200, 100, 580));
    EXPECT_EQ(manager.getWidth(), 3301);
    EXPECT_EQ(manager.contentBounds(), (engine::Bounds{-201, 0, 3100, 400}));

    std::vector<std::string> order;
    for (const auto& child : manager.children())
        order.push_back(child->id());
    // Foreground strips come after the others, whatever their order in the list.
    EXPECT_THAT(order, ElementsAre("580", "-200", "100", ""));

    manager.setScale(0.1);
    manager.onMoving();
    EXPECT_EQ(created.size(), 6U);
    // The screen is 320 high, so a top edge at 421 is one unit beyond the margin.
    manager.setY(421);
    manager.onMoving();
    EXPECT_THAT(created, testing::IsEmpty());
}

TEST_F(ZQBigMapScrollTest, AGroupManagerIsRefreshedBeforeEachMove)
{
    auto& manager = addManager({strip(0), strip(200), strip(1000), strip(3000)});
    bigMapScroll.addMapScrolling(
        manager, {.scrollBorders = kWindow, .callbacks = ZQBigMapScroll::Callbacks::of(manager)});

    // What the game removes is neither made again on the spot nor destroyed a second time.
    app.find("200")->removeSelf();
    pan({-700, 0});
    // The manager looks at the map as it stood before the pan, so strip 1000 has to wait for the
    // next move. Strip 200 remains in the set because its destroy function did not run.
    EXPECT_THAT(created, ElementsAre(0, 200));
    pan({-1, 0});
    EXPECT_THAT(created, ElementsAre(200, 1000));
}

TEST_F(ZQBigMapScrollTest, AGroupManagerCreatesWhatAPinchBringsIntoView)
{
    std::vector<ZQGroupManager::Element> strips;
    for (int x = 0; x < 2000; x += 100)
        strips.push_back(strip(x));
    auto& manager = addManager(std::move(strips));
    auto& scroller = bigMapScroll.addMapScrolling(
        manager, {.scrollBorders = kWindow, .callbacks = ZQBigMapScroll::Callbacks::of(manager)});
    EXPECT_THAT(created, ElementsAre(0, 100, 200, 300, 400, 500));

    // Ten steps out, after which the map is fitted back against the window's left border.
    app.press(kMiddle);
    app.press(kMiddle + Point{190, 0}, 2);
    // The first distance repeats where the finger came down, so eleven moves make ten steps of
    // 0.95 each.
    for (const double distance : {190, 170, 150, 130, 115, 100, 88, 77, 68, 60, 52})
        app.move(kMiddle + Point{distance, 0}, 2);
    ASSERT_DOUBLE_EQ(manager.xScale(), std::pow(0.95, 10));
    ASSERT_EQ(manager.contentBounds().left, kWindow.left);
    // At a scale of about 0.599 the strip at 900 starts near 20 + 539 = 559, within the limit of
    // 580, and the one at 1000 would start near 619.
    EXPECT_THAT(created, ElementsAre(0, 100, 200, 300, 400, 500, 600, 700, 800, 900));

    app.release(kMiddle + Point{52, 0}, 2);
    app.release(kMiddle);
    scroller.zoom(2);
    EXPECT_THAT(created, ElementsAre(0, 100, 200, 300, 400, 500, 600));
}

/// The screen runs from -40 to 520.
struct ZQBigMapScrollWideScreenTest : ZQBigMapScrollTest {
    ZQBigMapScrollWideScreenTest() : ZQBigMapScrollTest{{.harness = {.screen = {1120, 640}}}} {}
};

TEST_F(ZQBigMapScrollWideScreenTest, PlacesAndMarginsCountFromTheScreensEdges)
{
    auto& scroller = addScroller();
    scroller.setNewCenterPoint({0, 0});
    // Places count from the screen's left edge at -40, so the limited centre (200, 100) appears at
    // x = 160.
    EXPECT_THAT(scroller.map().contentBounds().topLeft(), IsAt(-40, 0));
    const auto& object =
        scroller.insertObjectAt(std::make_unique<engine::Rect>(engine::Size{40, 20}), {300, 200});
    EXPECT_THAT(object.position(), IsAt(260, 200));

    addManager({strip(-241), strip(-240), strip(620), strip(621)});
    EXPECT_THAT(created, ElementsAre(-240, 620));
}

} // namespace
} // namespace test
