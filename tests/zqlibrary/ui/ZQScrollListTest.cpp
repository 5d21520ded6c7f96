/*
 * Touches carousels of cards along either axis and checks where they come to rest and who hears
 * about it. Cards write their focus changes, taps and button releases into one log, in the order
 * they happen, and tests take the log to compare it and to start afresh. Positions are given as
 * distances from the focus point along the axis under test, so the same numbers serve a row and a
 * column. With focus, a drag ends on an item; in free mode it glides on, within borders if there
 * are some.
 */
#include "tests/zqlibrary/StyleFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <utility>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// The point on which the focused item is centred.
constexpr Point kCenter{240, 160};

/// Carousels of square cards, 100 wide and 20 apart, that note what happens to them. Every test runs
/// on a row and on a column.
struct ZQScrollListTest : testing::TestWithParam<ZQAxis>, test::StyleFixture {
    // Indexes count from 1. The card reads withButtons as it is made, so a test must set that
    // before it calls build().
    std::unique_ptr<engine::Group> newCard(int index)
    {
        auto card = std::make_unique<engine::Group>();
        card->add<engine::Rect>(engine::Size{100, 100});
        card->events().listen<ZQFocusEvent>([this, index](const ZQFocusEvent& event) {
            log.push_back(
                fmt::format("{} {}", event.phase == ZQFocusEvent::Phase::got ? "got" : "lost", index));
        });
        // The listener keeps a reference to the card itself, which stays valid when the unique_ptr
        // is handed on. The tap is logged before the focus moves, which gives the order "tap 2",
        // "lost 1", "got 2".
        card->events().listen<engine::TouchEvent>(
            [this, index, &self = *card](const engine::TouchEvent& touch) {
                if (touch.phase != engine::TouchEvent::Phase::ended)
                    return;
                log.push_back(fmt::format("tap {}", index));
                ZQScrollList::of(self)->focusOnItem(self);
            });
        if (withButtons)
            card->add<engine::Button>(engine::Button::Options{
                .size = {60, 60},
                .callbacks = {.onRelease = [this](const auto&) { log.emplace_back("button"); }}});
        return card;
    }

    // Replaces the callback, centre and gap of the given options, and returns once the slide to
    // the initial focus is over. What that focus logged is still in the log, so most tests take it
    // first.
    ZQScrollList& build(ZQScrollList::Options given)
    {
        given.itemCallback = [this](int index) { return newCard(index); };
        given.center = kCenter;
        given.gap = 20;
        const auto make =
            along(GetParam(), ZQScrollList::newHorizontalScrollList, ZQScrollList::newVerticalScrollList);
        carousel = &show(make(engine.bus, transition, given));
        settle();
        return *carousel;
    }

    [[nodiscard]] Point at(double distance) const { return kCenter + pointOn(GetParam(), distance); }
    // The same distance as a plain coordinate on the axis: -20 is 220 on a row and 140 on a
    // column.
    [[nodiscard]] double border(double distance) const { return along(GetParam(), at(distance)); }
    // How far the list has moved from the focus point. With item n in focus it is -120 * (n - 1),
    // since cards are 100 wide and 20 apart.
    [[nodiscard]] double offset() const { return along(GetParam(), carousel->list().position() - kCenter); }
    // Longer than a slide, which is half done after 50 ms.
    void settle() { app.advance(150ms); }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    bool withButtons = false;
    ZQScrollList* carousel = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothAxes, ZQScrollListTest, testing::Values(ZQAxis::horizontal, ZQAxis::vertical));

TEST_P(ZQScrollListTest, SpacesItemsByTheirSizesAndCentresTheFirstFocus)
{
    // The items measure 40, 80 and 120. With gaps of 10 their centres lie at 0, at 20 + 10 + 40 =
    // 70 and at 70 + 40 + 10 + 60 = 180.
    const auto newItem = [](int index) {
        return std::make_unique<engine::Rect>(engine::Size{40, 40} * index);
    };
    carousel = &show(style.newTableView(
        {.style = ZQTableViewStyle{.orientation = GetParam(), .xOffset = 10, .yOffset = 10},
         .numItems = 3,
         .itemCallback = newItem,
         .initialFocus = 2}));
    settle();

    EXPECT_THAT(carousel->itemPositions(), ElementsAre(0, 70, 180));
    EXPECT_EQ(carousel->focusedItem()->contentBounds().center(), kCenter);
    EXPECT_EQ(carousel->focusedItem()->width(), 80);
}

TEST_P(ZQScrollListTest, ComesToRestOnAnItem)
{
    // A drag takes the focus away, and the release gives it to the closest item. A short, quick
    // drag then moves on by one, hence the second pair of events. After -70 item 4 is closest
    // already, 50 away against 70, so the flick adds nothing. After 60, items 2 and 3 are both 60
    // away.
    const struct {
        const char* name;
        int focus;
        double travel;
        engine::Milliseconds time;
        int restsOn;
        std::vector<std::string> events;
    } cases[] = {
        {"a flick advances", 3, -30, 200ms, 4, {"lost 3", "got 3", "lost 3", "got 4"}},
        {"a flick goes back", 3, 30, 200ms, 2, {"lost 3", "got 3", "lost 3", "got 2"}},
        {"a slow drag snaps back", 3, -30, 501ms, 3, {"lost 3", "got 3"}},
        {"a flick that reaches the next item goes no further", 3, -70, 200ms, 4, {"lost 3", "got 4"}},
        {"of two equally close items the later wins", 3, 60, 600ms, 3, {"lost 3", "got 3"}},
        {"nothing comes before the first", 1, 30, 200ms, 1, {"lost 1", "got 1"}},
        {"nothing comes after the last", 5, -30, 200ms, 5, {"lost 5", "got 5"}},
        {"ten units are neither a tap nor a drag", 3, 10, 200ms, 3, {}},
    };
    build({.numItems = 5});
    for (const auto& [name, focus, travel, time, restsOn, events] : cases) {
        SCOPED_TRACE(name);
        carousel->focusOnItem(focus);
        settle();
        takeLog();

        app.press(at(0));
        app.move(at(travel));
        app.advance(time);
        app.release(at(travel));
        settle();

        EXPECT_EQ(takeLog(), events);
        // Holds for the travel of ten units too: the list has not followed the finger.
        EXPECT_DOUBLE_EQ(offset(), -120 * (restsOn - 1));
    }
}

TEST_P(ZQScrollListTest, AColumnLocksOnItsClosestItemAfreshWithoutAWordToTheFocusedOne)
{
    using Log = std::vector<std::string>;
    const bool isColumn = GetParam() == ZQAxis::vertical;
    build({.numItems = 5, .initialFocus = 2});
    takeLog();
    // Item 2 has the focus already. A column tells it so again, while a row stays silent.
    EXPECT_EQ(carousel->lockOnClosestItem(), 2);
    EXPECT_EQ(takeLog(), isColumn ? Log{"got 2"} : Log{});

    // Half way to item 4, item 3 is the closest.
    carousel->focusOnItem(4);
    app.advance(50ms);
    // Items 2 and 4 are 240 apart, so the list has moved 120 and item 3 stands on the focus point.
    // Item 4 had its "got" when the slide set out; on a column it hears of no loss.
    EXPECT_EQ(carousel->lockOnClosestItem(), 3);
    settle();
    EXPECT_EQ(takeLog(),
              (isColumn ? Log{"lost 2", "got 4", "got 3"} : Log{"lost 2", "got 4", "lost 4", "got 3"}));
    EXPECT_DOUBLE_EQ(offset(), -240);
    // Children count from 0, items from 1.
    EXPECT_EQ(carousel->focusedItem(), carousel->list().children()[2].get());
}

TEST_P(ZQScrollListTest, ForwardsTapsToTheItemOrElseToTheBus)
{
    const auto listening = engine.bus.subscribe<engine::TouchEvent>([this](const engine::TouchEvent& touch) {
        if (touch.isOver())
            log.emplace_back("bus");
    });
    build({.numItems = 3});
    EXPECT_THAT(takeLog(), ElementsAre("got 1"));

    // 60 lies in the gap between the first card, which ends at 50, and the second, which begins at
    // 70.
    app.tap(at(60));
    EXPECT_THAT(takeLog(), ElementsAre("bus"));
    // Movement across the axis does not scroll, so this still counts as a tap. Item 1 has the
    // focus already and logs no change.
    app.drag(at(0), kCenter + pointOn(across(GetParam()), 40));
    EXPECT_THAT(takeLog(), ElementsAre("tap 1"));
    app.tap(at(120));
    EXPECT_THAT(takeLog(), ElementsAre("tap 2", "lost 1", "got 2"));
}

TEST_P(ZQScrollListTest, ItsMaskStaysOnTheFocusPointAndShutsOutTouches)
{
    // The mask reaches 100 to either side of the focus point. The taps at 105 and -105 would hit
    // items 4 and 2 without it.
    build({.numItems = 5, .mask = engine::Mask{{200, 200}}, .initialFocus = 3});
    takeLog();

    app.tap(at(105));
    app.tap(at(-105));
    EXPECT_THAT(takeLog(), IsEmpty());
    app.tap(at(-95));
    EXPECT_THAT(takeLog(), ElementsAre("tap 2", "lost 3", "got 2"));
    settle();

    // A drag that began inside goes on outside.
    app.drag(at(95), at(-145), 1s);
    // The travel of -240 is two items, from 2 to 4. It must also have begun inside the mask, which
    // therefore has not moved along with the list.
    EXPECT_THAT(takeLog(), ElementsAre("lost 2", "got 4"));
}

TEST_P(ZQScrollListTest, ButtonsOnCardsFireOnATapAndYieldToADrag)
{
    withButtons = true;
    build({.numItems = 3});
    takeLog();

    // Five units are still a tap. The button takes it, so the card logs none.
    app.drag(at(0), at(5));
    EXPECT_THAT(takeLog(), ElementsAre("button"));

    // A later touch that strays in from outside is not the one that the button ended.
    app.drag(at(-100), at(45));
    EXPECT_THAT(takeLog(), IsEmpty());

    // This begins on the button as well, but turns into a drag: the button stays silent and the
    // list goes to item 2, which is 20 away.
    app.drag(at(0), at(-100));
    settle();
    EXPECT_THAT(takeLog(), ElementsAre("lost 1", "got 2"));
    EXPECT_EQ(offset(), -120);
}

TEST_P(ZQScrollListTest, ADragOutlastsARunningSlideAndASecondFinger)
{
    // The press comes before the slide has moved the list. From then on the finger alone decides,
    // and the list ends at -20 and not at -240.
    build({.numItems = 3}).focusOnItem(3);
    app.press(at(0));
    app.move(at(-20));
    app.press(at(100), 2);
    // Lifting the second finger must not end the drag of the first, or the list would lock on an
    // item and give it the focus.
    app.release(at(100), 2);
    settle();
    EXPECT_EQ(offset(), -20);
    EXPECT_EQ(carousel->focusedItem(), nullptr);
}

TEST_P(ZQScrollListTest, RejectsMissingArgumentsAndUnknownIndexes)
{
    EXPECT_THAT([&] { (void)style.newTableView({.style = ZQTableViewStyle{}}); },
                test::stopsWith("Error: missing input arguments!"));
    build({.numItems = 2});
    // With two items the valid indexes are 1 and 2, so these are the nearest ones outside.
    for (const int index : {0, 3})
        EXPECT_THAT([&] { carousel->focusOnItem(index); }, test::stopsWith(" Index out of bounds"));
}

TEST_P(ZQScrollListTest, GlidesOnInFreeMode)
{
    build({.numItems = 5, .freeMode = true});
    // Taken at rest, so that the loop below can tell the end of the glide by the census returning
    // to it. The limit of 100 frames keeps a glide without end from hanging the test.
    const test::Census idle = app.census();
    app.drag(at(-45), at(155), 400ms);

    int frames = 0;
    for (; app.census() != idle && frames < 100; ++frames)
        app.advanceFrames();
    EXPECT_EQ(frames, 38);
    // The drag itself moves 200 in 400 ms; the rest is the glide. Without borders the list may
    // leave its first item behind.
    EXPECT_NEAR(offset(), 200 + 98.2, 0.1);
    EXPECT_THAT(log, IsEmpty());
}

TEST_P(ZQScrollListTest, ANewTouchOrItsRemovalEndsAGlide)
{
    const test::Census before = app.census();
    build({.numItems = 5, .freeMode = true});
    app.drag(at(100), at(0), 100ms);
    // Touching the list again stops it where the drag had left it, before the glide adds anything.
    app.press(at(0));
    settle();
    EXPECT_DOUBLE_EQ(offset(), -100);

    carousel->startMovementWithSpeed(pointOn(GetParam(), 10), {});
    // Removed while gliding and with the finger still down. One frame later the census must be
    // what it was before the carousel existed.
    carousel->removeSelf();
    app.advanceFrames();
    EXPECT_EQ(app.census(), before);
}

TEST_P(ZQScrollListTest, ADragOfNoDurationStartsNoGlide)
{
    build({.numItems = 5, .freeMode = true});
    // The clock does not advance between press and release, so there is no time to divide the
    // distance by. The list stays where the finger left it.
    app.press(at(0));
    app.move(at(-30));
    app.release(at(-30));
    settle();
    EXPECT_EQ(offset(), -30);
}

TEST_P(ZQScrollListTest, StaysBetweenItsBordersInFreeMode)
{
    // The list reaches from -50 to 290.
    build({.numItems = 3, .borders = {border(-20), border(100)}, .freeMode = true});
    app.press(at(0));
    app.move(at(25));
    // At 40 the near end would stand at -10, past the border at -20. The whole step is refused,
    // not cut short, and the list stays at 25 until the glide takes it to 30.
    app.move(at(40));
    EXPECT_EQ(offset(), 25);
    app.advance(50ms);
    app.release(at(40));
    app.advance(2s);
    EXPECT_DOUBLE_EQ(offset(), 30);

    app.drag(at(100), at(0), 20ms);
    app.advance(2s);
    // The far end rests on its border: 290 - 190 = 100.
    EXPECT_DOUBLE_EQ(offset(), -190);
}

TEST_P(ZQScrollListTest, AFreeCarouselOfAStyleKeepsToTheBordersOfItsDirection)
{
    // The other direction's borders would let the list go far off screen.
    const bool isRow = GetParam() == ZQAxis::horizontal;
    const double first = border(-20);
    const double second = border(100);
    // Disabling the focus makes the carousel free. The limits are those of the test above: -50 +
    // 30 = -20 and 290 - 190 = 100.
    carousel = &show(style.newTableView({
        .style =
            ZQTableViewStyle{
                .orientation = GetParam(),
                .xOffset = 20,
                .yOffset = 20,
                .leftBorder = isRow ? first : -5000,
                .rightBorder = isRow ? second : 5000,
                .topBorder = isRow ? -5000 : first,
                .bottomBorder = isRow ? 5000 : second,
            },
        .numItems = 3,
        .itemCallback = [this](int index) { return newCard(index); },
        .disableFocus = true,
        .position = kCenter,
    }));
    settle();

    app.drag(at(0), at(200), 20ms);
    app.advance(2s);
    EXPECT_DOUBLE_EQ(offset(), 30);
    app.drag(at(100), at(-100), 20ms);
    app.advance(2s);
    EXPECT_DOUBLE_EQ(offset(), -190);
}

} // namespace
} // namespace zq
