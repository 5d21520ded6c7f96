/*
 * Follows items from the parameter buffer onto the stage and off again as the group scrolls. An
 * update takes removals before additions, and a ZQStageEvent goes out for an item while it is a
 * child of the group. The fixture turns events into text with the item count at that moment, so
 * order and timing can be compared at once. Other tests cover low buffers, finishing in mid-update
 * and a group that disappears.
 */
#include "zqlibrary/extras/ZQStage.h"

#include "tests/zqlibrary/StyleFixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using zq::ZQStage;
using zq::ZQStageEvent;

/// The default frame runs from (-30, -30) to (510, 350).
struct ZQStageTest : testing::Test, StyleFixture {
    /// A square of 20 units on its trigger point.
    static ZQStage::ItemParams item(const std::string& id, double x, double y = 100,
                                    std::optional<int> triggerTick = {})
    {
        const auto newItem = [id](const ZQStage::ItemParams& params) {
            auto square = std::make_unique<engine::Rect>(engine::Size{20, 20});
            square->setPosition({params.triggerX, params.triggerY});
            square->setId(id);
            return square;
        };
        return {newItem, x, y, triggerTick};
    }

    /// Notes an event with the number of items that its stage has at that moment.
    void note(const ZQStageEvent& event)
    {
        if (!event.item)
            return log.push_back("lowBuffer");
        EXPECT_EQ(event.item->parent(), &group);
        // The count is taken before the change: an added item is not in it yet, while a removed
        // one still is.
        log.push_back((event.phase == ZQStageEvent::Phase::add ? "add " : "remove ") + event.item->id() +
                      " " + std::to_string(event.target->items().size()));
    }
    std::vector<std::string> afterUpdate(std::optional<int> tick = {})
    {
        log.clear();
        stage.update(tick);
        return log;
    }

    std::vector<std::string> log;
    // Declared after log because members are destroyed in reverse order, and note writes to log.
    engine::Subscription events =
        engine.bus.subscribe<ZQStageEvent>([this](const auto& event) { note(event); });
    engine::Group& group = engine.foreground.add<engine::Group>();
    ZQStage stage{engine.bus, screen, {.group = group}};
};

TEST_F(ZQStageTest, ItemsComeAndGoAtTheFramesEdges)
{
    for (const auto& params :
         {item("left", -30), item("right", 510.5), item("low", 100, 351), item("top", 100, -30)})
        stage.addParamsToBuffer(params);
    // A point exactly on the edge, like -30, is already inside, while 510.5 and 351 are just
    // beyond. What counts is the trigger point, not the square around it.
    EXPECT_THAT(afterUpdate(), ElementsAre("add left 0", "add top 1"));

    group.setX(-9.5);
    // Left now spans -49.5 to -29.5 and still reaches into the frame, so it stays. At -10 its
    // right edge meets -30 and it goes.
    EXPECT_THAT(afterUpdate(), ElementsAre("add right 2"));
    group.setPosition({-10, -10});
    EXPECT_THAT(afterUpdate(), ElementsAre("remove left 3", "remove top 2", "add low 1"));
    EXPECT_EQ(stage.firstItem()->id(), "right");
    EXPECT_EQ(stage.lastItem()->id(), "low");
    EXPECT_EQ(group.children().size(), 2U);
}

TEST_F(ZQStageTest, ATriggerTickCountsFromTheFirstSightEvenIfThePointLeavesAgain)
{
    stage.addParamsToBuffer(item("late", 100, 100, 3));
    EXPECT_THAT(afterUpdate(10), IsEmpty());
    // The point was seen at tick 10, so the item is due at 13 even though it is out of view now.
    // Updates without a tick count on by one: 11, 12, 13.
    group.setX(-1000);
    EXPECT_THAT(afterUpdate(), IsEmpty());
    group.setX(0);
    EXPECT_THAT(afterUpdate(), IsEmpty());
    EXPECT_THAT(afterUpdate(), ElementsAre("add late 0"));
}

TEST_F(ZQStageTest, ALowBufferIsReportedAndThenRefilledFromTheStart)
{
    const auto refill = [this](ZQStage& low) {
        log.push_back("refill");
        low.addParamsToBuffer(item("next", 100));
    };
    ZQStage hungry{engine.bus,
                   screen,
                   {.group = group,
                    .configuration = {.shouldAddItemOnUpdate = false,
                                      .minimumBufferSize = 2,
                                      .addNewItemParamsToBuffer = refill}}};
    hungry.init();
    hungry.update();
    // init finds 0 entries and update finds 1, both below the minimum of 2, so each reports and
    // refills once.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("lowBuffer", "refill", "lowBuffer", "refill"));

    // The fields not given here keep their values, and the buffer starts again from empty: one
    // refill now, one on the update, then those two items are added.
    hungry.setConfiguration({.shouldAddItemOnUpdate = true});
    hungry.update();
    EXPECT_THAT(log, ElementsAre("lowBuffer", "refill", "lowBuffer", "refill", "add next 0", "add next 1"));
}

TEST_F(ZQStageTest, MarkedItemsGoFirstAndFinishingClearsEverything)
{
    for (const char* id : {"a", "b", "c", "d"})
        stage.addItemToStage(item(id, 100));
    stage.addParamsToBuffer(item("far", 9000));
    stage.removeItemFromStage(*stage.addItem(item("stranger", 100)));
    // A marked item goes before those that have left the frame, so d is removed ahead of a
    // although it was added last.
    stage.removeItemOnUpdate(*stage.lastItem());
    stage.firstItem()->setX(-500);
    EXPECT_THAT(afterUpdate(), ElementsAre("remove d 4", "remove a 3"));

    log.clear();
    stage.onFinish = [this](ZQStage&) { log.push_back("finish"); };
    stage.removeItemOnUpdate(*stage.lastItem());
    stage.finish();
    // onFinish runs while the items are still there. The marked c goes next, then b.
    EXPECT_THAT(log, ElementsAre("finish", "remove c 2", "remove b 1"));
    EXPECT_THAT(stage.itemParamsBuffer(), IsEmpty());
    // The stranger was not among the four items counted above, and finishing leaves it on display.
    EXPECT_TRUE(app.shows("stranger"));
}

TEST_F(ZQStageTest, AListenerMayFinishTheStageInTheMiddleOfAnUpdate)
{
    stage.addItemToStage(item("a", -500));
    stage.addItemToStage(item("b", -500));
    stage.addParamsToBuffer(item("c", 100));
    // Subscribed after the items were added, or their add events would already have finished the
    // stage.
    const auto gameOver =
        engine.bus.subscribe<ZQStageEvent>([](const auto& event) { event.target->finish(); });
    // The event for a finishes the stage while a is still listed, so b also reports 2. The event
    // for b calls finish again, which must not report a twice, and c is not added.
    EXPECT_THAT(afterUpdate(), ElementsAre("remove a 2", "remove b 2"));
    EXPECT_THAT(group.children(), IsEmpty());
}

TEST_F(ZQStageTest, NothingHappensOnceTheGroupIsGone)
{
    stage.setConfiguration({.minimumBufferSize = 5});
    stage.addItemToStage(item("a", 100));
    stage.addParamsToBuffer(item("b", 100));
    stage.removeItemOnUpdate(*stage.firstItem());
    group.removeSelf();
    app.advance();
    // The buffer holds 1 entry against a minimum of 5 and an item is marked, but without the group
    // neither is acted on.
    EXPECT_THAT(afterUpdate(), IsEmpty());
    EXPECT_EQ(stage.firstItem(), nullptr);
}

} // namespace
} // namespace test
