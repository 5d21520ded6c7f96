#include "zqlibrary/extras/ZQTableView.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <numeric>

namespace test {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using zq::ZQTableRow;
using zq::ZQTableView;

struct Pupil {
    std::string name;
    std::string form;
};

/// An upright screen 440 high, so that the view runs from 20 to 392. Rows are 60 high.
struct ZQTableViewTest : testing::Test, StyleFixture {
    ZQTableViewTest() : StyleFixture{{.harness = {.screen = {320, 440}, .content = {.height = 440}}}} {}

    /// The numbers from 1 on.
    ZQTableView::List& addList(int count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 1);
        const auto newContent = [this](int number) {
            ++contentsBuilt;
            auto content = std::make_unique<engine::Group>();
            content->setId(std::to_string(number));
            return content;
        };
        return show(tableView.newList(zq::ZQTableData<int>{numbers, newContent}, look));
    }

    /// The numbers that the row views hold, bottom child first. Each must lie in its place.
    static std::vector<int> numbersOf(const ZQTableView::List& list)
    {
        std::vector<int> numbers;
        for (const auto& child : list.listItems()->children()) {
            const auto& row = dynamic_cast<const ZQTableRow&>(*child);
            numbers.push_back(std::stoi(row.children().back()->id()));
            EXPECT_EQ(row.y(), (numbers.back() - 1) * 60);
        }
        return numbers;
    }
    std::vector<int> pressedRows()
    {
        std::vector<int> pressed;
        for (const auto* row : app.all<ZQTableRow>())
            if (row->looksPressed())
                pressed.push_back(row->itemId());
        return pressed;
    }
    /// Drags, and rests before letting go so that the list does not glide.
    void pull(std::initializer_list<double> steps, Point finger = {100, 200})
    {
        app.press(finger);
        for (const double step : steps)
            app.move(finger = finger + Point{0, step});
        app.advanceFrames(2);
        app.release(finger);
    }

    ZQTableView tableView{engine, transition};
    std::vector<int> tapped;
    int contentsBuilt = 0;
    ZQTableView::Options look{.row = {
                                  .default_ = "assets/General/card_paper.png",
                                  .over = "assets/icon.png",
                                  .bgWidth = 300,
                                  .bgHeight = 60,
                                  .onRelease =
                                      [this](const auto&, ZQTableRow& row) {
                                          tapped.push_back(row.itemId());
                                          return true;
                                      },
                              }};
};

TEST_F(ZQTableViewTest, AHundredThousandRowsScrollFromEndToEndInNineViews)
{
    auto& list = addList(100'000);
    const std::size_t objects = app.census().objects;
    EXPECT_EQ(list.numRender(), 9U);

    for (const double target : {-1e9, 0.0}) {
        list.scrollTo(target, 3s);
        for (int frame = 0; frame < 180; ++frame) {
            contentsBuilt = 0;
            app.advanceFrames();
            const auto numbers = numbersOf(list);
            ASSERT_EQ(app.census().objects, objects);
            ASSERT_LE(contentsBuilt, 9);
            ASSERT_EQ(numbers.back(), numbers.front() + 8);
            ASSERT_LE((numbers.front() - 1) * 60, -list.offset());
            ASSERT_GE(numbers.back() * 60, list.viewSize() - list.offset());
        }
        EXPECT_EQ(list.offset(), target == 0 ? 0 : 372 - 6'000'000);
    }
}

TEST_F(ZQTableViewTest, DraggingRebuildsOnlyTheRowThatChangesEnds)
{
    auto& list = addList(50);
    contentsBuilt = 0;
    pull({-108});
    EXPECT_EQ(contentsBuilt, 0);
    pull({-1});
    EXPECT_THAT(numbersOf(list), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
    pull({50});
    EXPECT_THAT(numbersOf(list), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(contentsBuilt, 2);
}

TEST_F(ZQTableViewTest, AReleasedListGlidesWithFrictionAndComesToRest)
{
    auto& list = addList(50);
    const Census atRest = app.census();
    app.press({100, 300});
    app.advanceFrames();
    app.move({100, 259});
    app.advanceFrames();
    app.release({100, 259});

    app.advanceFrames();
    EXPECT_EQ(list.offset(), -41 - 37);
    app.advanceFrames();
    EXPECT_EQ(list.offset(), -41 - 37 - 34);
    app.advance(2s);
    EXPECT_EQ(app.census(), atRest);
}

TEST_F(ZQTableViewTest, AFrameOfNoDurationKeepsTheVelocity)
{
    const auto& list = addList(50);
    app.press({100, 300});
    app.advanceFrames();
    app.move({100, 259});
    app.advanceFrames();
    engine.bus.dispatch(engine::FrameEvent{.time = app.now()});
    app.release({100, 259});
    app.advanceFrames();
    EXPECT_EQ(list.offset(), -41 - 37);
}

TEST_F(ZQTableViewTest, WhicheverComesLastOfAFingerAndAScrollToHasTheList)
{
    auto& list = addList(50);
    list.scrollTo(-900);
    app.press({100, 200}, 1);
    app.advance(1s);
    EXPECT_EQ(list.offset(), 0);

    app.press({200, 200}, 2);
    app.move({100, 100}, 1);
    EXPECT_EQ(list.offset(), 0);
    app.move({200, 170}, 2);
    EXPECT_EQ(list.offset(), -30);

    list.scrollTo(-900);
    app.release({200, 170}, 2);
    app.advance(1s);
    EXPECT_EQ(list.offset(), -900);
}

TEST_F(ZQTableViewTest, AListResistsAndEasesBackBeyondItsEnds)
{
    const struct {
        int rows;
        double firstStep;
        double secondStep;
        double pulledTo;
        double restsAt;
    } cases[] = {
        {50, 30, 40, 50, 0},          // Past the top.
        {20, -800, -200, -900, -828}, // Past the end.
        {20, -800, -100, -850, -850}, // By less than half a row.
        {3, -40, -40, -40, 0},        // Shorter than the view.
        {1, 40, 0, 20, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pulledTo);
        auto& list = addList(each.rows);
        pull({each.firstStep, each.secondStep}, {100, 50});
        EXPECT_EQ(list.offset(), each.pulledTo);
        app.advanceFrames();
        app.advance(200ms);
        EXPECT_NEAR(list.offset(), std::lerp(each.pulledTo, each.restsAt, 0.75), 1e-6);
        app.advance(200ms);
        EXPECT_EQ(list.offset(), each.restsAt);
        list.removeSelf();
    }
}

TEST_F(ZQTableViewTest, AListExactlyAsTallAsItsViewEasesBackToo)
{
    look.bottom = 60;
    const auto& list = addList(6);
    pull({-100});
    EXPECT_EQ(list.offset(), -50);
    app.advance(500ms);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(ZQTableViewTest, OnlyAShortTouchThatEndsOnItsRowIsATap)
{
    auto& list = addList(50);
    const std::pair<Point, bool> cases[] = {
        {{100, 110}, true}, {{150, 100.5}, true}, {{100, 100}, false}, {{310, 110}, false}};
    for (const auto& [end, isTap] : cases) {
        list.scrollTo(0, 0ms);
        app.advanceFrames();
        app.press({100, 110});
        app.move(end);
        app.release(end);
        EXPECT_EQ(std::exchange(tapped, {}), isTap ? std::vector{2} : std::vector<int>{})
            << end.x << ", " << end.y;
    }
}

TEST_F(ZQTableViewTest, ATouchCancelledOnItsRowIsNoTap)
{
    addList(50);
    app.press({100, 110});
    app.advance(150ms);
    ASSERT_THAT(pressedRows(), ElementsAre(2));
    app.suspend();
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_THAT(pressedRows(), IsEmpty());

    app.resume();
    app.tap(Point{100, 110});
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(ZQTableViewTest, ARowLooksPressedAfter100MillisecondsUntilItIsMovedOrLetGo)
{
    addList(50);
    app.press({100, 110});
    app.advance(100ms);
    EXPECT_THAT(pressedRows(), IsEmpty());
    app.advanceFrames();
    EXPECT_THAT(pressedRows(), ElementsAre(2));
    app.move({100, 111});
    EXPECT_THAT(pressedRows(), IsEmpty());
    app.release({100, 111});

    app.tap(Point{100, 170});
    app.advance(1s);
    EXPECT_THAT(pressedRows(), IsEmpty());
}

TEST_F(ZQTableViewTest, AKeptSelectionMovesWithTapsAndStaysWithItsItem)
{
    auto& list = addList(50);
    list.enableSelected();
    app.tap(Point{100, 50});
    EXPECT_THAT(pressedRows(), IsEmpty());

    app.press({100, 110});
    app.advance(150ms);
    app.release({100, 110});
    app.tap(Point{100, 170});
    EXPECT_THAT(pressedRows(), ElementsAre(3));

    list.scrollTo(-540);
    app.advance(500ms);
    EXPECT_THAT(pressedRows(), IsEmpty());
    list.scrollTo();
    app.advance(500ms);
    EXPECT_THAT(pressedRows(), ElementsAre(3));
}

TEST_F(ZQTableViewTest, TextsNeedNeitherACallbackNorImages)
{
    look.row = {.onRelease = look.row.onRelease, .backgroundColor = engine::kBlack};
    show(tableView.newList(zq::ZQTableData<>{.data = {"Chalk", "Ruler"}}, look));
    const auto label = app.find("Ruler")->contentBounds();
    EXPECT_NEAR(label.left, 20, 1);
    EXPECT_EQ(label.center().y, 104);
    app.tap(Point{310, 135});
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(ZQTableViewTest, HeadersStickToTheTopUntilTheNextPushesThemAway)
{
    std::vector<Pupil> pupils;
    for (int number = 1; number <= 12; ++number)
        pupils.push_back({"Pupil " + std::to_string(number), number % 4 == 0 ? "Seniors" : "Juniors"});
    auto& list = show(tableView.newList(
        zq::ZQTableData<Pupil>{
            .data = pupils,
            .callback = [this](const Pupil& pupil) { return tableView.newLabel(pupil.name); },
            .cat = &Pupil::form,
            .order = {"Seniors"}},
        look));
    const auto topOf = [this](const char* header) { return app.find(header)->parent()->contentBounds().top; };
    EXPECT_EQ(topOf("Seniors"), 20);
    EXPECT_EQ(topOf("Juniors"), 224);
    app.tap("Seniors");
    app.tap(Point{100, 110});
    EXPECT_THAT(tapped, ElementsAre(8));

    pull({-100}, {100, 230});
    EXPECT_EQ(topOf("Seniors"), 20);
    pull({-90});
    EXPECT_EQ(topOf("Seniors"), 10);
    EXPECT_EQ(topOf("Juniors"), 34);

    list.scrollTo(-9999);
    app.advance(500ms);
    EXPECT_FALSE(app.shows("Seniors"));
    EXPECT_EQ(topOf("Juniors"), 20);
    EXPECT_EQ(app.find("Pupil 11")->parent()->contentBounds().bottom, 392);
}

TEST_F(ZQTableViewTest, TheRowsOfAnOlderListScrollTheNewest)
{
    auto& older = addList(50);
    auto& newest = addList(50);
    newest.setX(1000);
    pull({-40});
    EXPECT_EQ(older.offset(), 0);
    EXPECT_EQ(newest.offset(), -40);

    newest.removeSelf();
    pull({-40});
    EXPECT_EQ(older.offset(), 0);
}

TEST_F(ZQTableViewTest, AHeldListIsLetGoWhenANewerOneIsMade)
{
    const auto& older = addList(50);
    app.press({100, 200});
    app.move({100, 215});
    addList(50);
    app.advance(1s);
    EXPECT_EQ(older.offset(), 0);
}

TEST_F(ZQTableViewTest, NothingRunsAfterAListIsCleanedUpOrRemoved)
{
    const std::function<void(ZQTableView::List&)> activities[] = {
        [&](auto&) {
            app.press({100, 200});
        },
        [&](auto&) {
            app.drag({100, 300}, {100, 100});
        },
        [&](auto& list) { list.scrollTo(-900); },
    };
    const Census before = app.census();
    for (const auto& activity : activities) {
        auto& removed = addList(50);
        activity(removed);
        removed.removeSelf();
        app.advanceFrames();
        EXPECT_EQ(app.census(), before);

        auto& cleaned = addList(50);
        activity(cleaned);
        cleaned.cleanUp();
        cleaned.scrollTo(-100);
        app.advanceFrames();
        EXPECT_THAT(cleaned.children(), IsEmpty());
        EXPECT_FALSE(engine.bus.hasListeners<engine::FrameEvent>());
        cleaned.removeSelf();

        auto& emptied = addList(50);
        activity(emptied);
        emptied.removeChildren();
        app.advanceFrames(2);
        emptied.removeSelf();
    }
}

TEST_F(ZQTableViewTest, ATapMayRemoveTheListAndAnEmptyListIsHarmless)
{
    const Census before = app.census();
    look.row.onRelease = [](const auto&, ZQTableRow& row) {
        row.parent()->parent()->removeSelf();
        return true;
    };
    addList(50);
    app.tap(Point{100, 110});
    EXPECT_EQ(app.census(), before);

    auto& empty = addList(0);
    empty.scrollTo(-50);
    app.advance(1s);
    EXPECT_EQ(empty.offset(), 0);
}

} // namespace
} // namespace test
