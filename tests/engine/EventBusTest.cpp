/*
 * Checks how the event bus behaves when its listeners change it while it is delivering: they
 * unsubscribe, subscribe or destroy the bus itself. What was heard is gathered in a local string
 * or counter, whose content also gives the order or the number of calls.
 */
#include "engine/core/EventBus.h"

#include <gmock/gmock.h>

#include <string>

namespace {

struct Ping {};
struct Pong {};

TEST(EventBus, ADispatchReachesThoseWhoWereListeningAndStillAre)
{
    engine::EventBus bus;
    std::string heard;
    engine::Subscription first;
    engine::Subscription second;
    // The running listener drops its own subscription and then goes on using what it captured, so
    // its closure must outlive the call. The listener it adds has to wait for the next dispatch.
    first = bus.subscribe<Ping>([&](Ping) {
        first.reset();
        second.reset();
        bus.listen<Ping>([&](Ping) { heard += "added "; });
        heard += "first ";
    });
    second = bus.subscribe<Ping>([&](Ping) { heard += "removed "; });
    bus.listen<Pong>([&](Pong) { heard += "other "; });
    bus.listen<Ping>([&](Ping) { heard += "third "; });

    bus.dispatch(Ping{});
    EXPECT_EQ(heard, "first third ");
    bus.dispatch(Ping{});
    EXPECT_EQ(heard, "first third third added ");
}

TEST(EventBus, OnlyAnOfferStopsAtTheListenerThatHandlesIt)
{
    engine::EventBus bus;
    int later = 0;
    bus.listen<Ping>([](Ping) { return true; });
    bus.listen<Ping>([&](Ping) { ++later; });

    EXPECT_TRUE(bus.offer(Ping{}));
    EXPECT_EQ(later, 0);
    // A dispatch goes on past the listener that returned true and still reports that the event was
    // handled. Without a listener for the type the result is false.
    EXPECT_TRUE(bus.dispatch(Ping{}));
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(bus.dispatch(Pong{}));
}

TEST(EventBus, AListenerMayDestroyTheBusAndAHandleMayOutliveIt)
{
    auto bus = std::make_unique<engine::EventBus>();
    // The bus disappears while its dispatch is running, so the loop must stop without calling the
    // next listener. Both handles are released after that, at the end of the test, and must cope
    // with a bus that is gone.
    const auto destroyer = bus->subscribe<Ping>([&](Ping) { bus.reset(); });
    const auto later = bus->subscribe<Ping>([](Ping) { ADD_FAILURE(); });
    bus->dispatch(Ping{});
    EXPECT_FALSE(bus);
}

} // namespace
