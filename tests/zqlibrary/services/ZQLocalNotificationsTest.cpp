/*
 * Registers local notifications and reads back what the service holds as pending, measured as
 * delays from the current wall clock. The tests cover scheduling by delay and by date, and what
 * the on/off setting does to both pending and new ones.
 */
#include "zqlibrary/services/ZQLocalNotifications.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Error.h"
#include "tests/zqlibrary/services/ServicesFixture.h"

namespace zq {
namespace {

struct ZQLocalNotificationsTest : ServicesFixture {
    desktop::LocalNotifications& service = app.localServices().notifications();
    ZQLocalNotifications notifications{service, app.system, settings, {{"wake", {"Wake up"}}}};

    std::vector<std::chrono::seconds> delays()
    {
        std::vector<std::chrono::seconds> found;
        for (const auto& [time, notification] : service.pending())
            found.push_back(time - app.system.wallClock());
        return found;
    }
};

TEST_F(ZQLocalNotificationsTest, SchedulesByDelayWithRepeatsAndByDate)
{
    // Two repeats at 100 seconds follow the first, giving 10, 110 and 210.
    notifications.register_("wake", 10s, 2, 100s);
    ZQDate date = notifications.getUTCDate();
    EXPECT_EQ(date, (ZQDate{2030, 1, 1}));
    // Day 32 of January has to roll over to 1 February, 31 days ahead.
    date.day += 31;
    notifications.registerUTC("wake", date);
    EXPECT_THAT(delays(), ElementsAre(10s, 110s, 210s, std::chrono::days{31}));

    EXPECT_THAT([&] { notifications.register_("sleep", 1s); },
                testing::ThrowsMessage<engine::Error>(testing::EndsWith("not found for title 'sleep'!")));
}

TEST_F(ZQLocalNotificationsTest, SwitchingOffCancelsOnAChangeOrByForce)
{
    notifications.registerIfEnabled("wake", 1s);
    notifications.setEnableLocalNotifications(false);
    // Ignored, since notifications are off; register_ on the next line does not look at the
    // setting.
    notifications.registerIfEnabled("wake", 2s);
    notifications.register_("wake", 3s);
    // The setting is already off, so nothing changes and the 3-second one survives until the call
    // with force.
    notifications.setEnableLocalNotifications(false);
    EXPECT_THAT(delays(), ElementsAre(3s));
    notifications.setEnableLocalNotifications(false, true);
    EXPECT_THAT(delays(), IsEmpty());
}

} // namespace
} // namespace zq
