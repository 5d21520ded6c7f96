#include "zqlibrary/foundation/ZQNotification.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

struct Ping {
    char text = '!';
};
struct Pong {};

struct ZQNotificationTest : testing::Test {
    /// These outlast the bus, as a screen's may.
    std::vector<engine::Subscription> kept;
    ZQNotification bus;
    std::string heard;

    auto note(char name)
    {
        return [this, name] { heard += name; };
    }
};

TEST_F(ZQNotificationTest, CallsTheNewestFirstAndOnlyForItsOwnNotification)
{
    kept.push_back(bus.register_<Ping>([&](const Ping& ping) { heard += ping.text; }));
    kept.push_back(bus.register_<Ping>(note('b')));
    kept.push_back(bus.register_<Pong>(note('c')));
    bus.notify(Ping{'a'});
    bus.deregister<Ping>();
    bus.notify(Ping{});
    bus.notify(Pong{});
    EXPECT_EQ(heard, "bac");
}

TEST_F(ZQNotificationTest, ASubscriberMayChangeTheListAndNotifyAgain)
{
    const auto oldest = bus.register_<Ping>(note('a'));
    auto dropped = bus.register_<Ping>(note('x'));
    engine::Subscription once = bus.register_<Ping>([&, name = std::string(40, 'c')] {
        once.reset();
        dropped.reset();
        bus.notify(Ping{});
        kept.push_back(bus.register_<Ping>(note('n')));
        heard += name.back();
    });
    bus.notify(Ping{});
    EXPECT_EQ(heard, "aca");
    EXPECT_EQ(bus.subscriberCount(), 2);
}

TEST_F(ZQNotificationTest, ATargetsSubscribersFallSilentWhenItEndsOrDeregisters)
{
    engine::Lifetime ending;
    const engine::Lifetime leaving;
    kept.push_back(bus.register_<Ping>(note('a')));
    kept.push_back(bus.register_<Ping>(ending, note('b')));
    kept.push_back(bus.register_<Ping>(leaving, note('c')));
    bus.deregister<Ping>(&leaving);
    bus.notify(Ping{});
    ending.end();
    bus.notify(Ping{});
    EXPECT_EQ(heard, "baa");
}

} // namespace
} // namespace zq
