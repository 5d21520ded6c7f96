/*
 * Checks that local reminders live in a file and follow the wall clock, so that restarts and
 * suspension neither lose, delay nor repeat them.
 */
#include "desktop/services/LocalServices.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

struct LocalNotificationsTest : testing::Test {
    test::Harness app;

    // Fetched anew for each use, so no reference is held across a restart.
    LocalNotifications& service() { return app.localServices().notifications(); }
    void remindIn(std::chrono::seconds delay)
    {
        service().schedule(app.system.wallClock() + delay, {"Come back", 3, "default"});
    }
};

TEST_F(LocalNotificationsTest, AReminderOutlastsARestartAndIsDeliveredOnce)
{
    remindIn(1h);
    app.restart();
    app.advance(59min);
    EXPECT_EQ(app.alertTitle(), "");
    app.advance(1min);
    EXPECT_TRUE(app.shows("Come back"));

    app.restart();
    app.advance(1h);
    EXPECT_EQ(app.alertTitle(), "");
    EXPECT_EQ(service().badge(), 3);
}

// The date is moved by hand while the app is suspended: 50 minutes there and 10 after resuming
// make up the hour.
TEST_F(LocalNotificationsTest, TimeSpentSuspendedCounts)
{
    remindIn(1h);
    app.suspend();
    app.system.date += 50min;
    app.resume();
    app.advance(10min);
    EXPECT_TRUE(app.shows("Come back"));
}

TEST_F(LocalNotificationsTest, ADamagedFileDoesNotStopNewReminders)
{
    for (const char* content : {"{", "[]", R"({"badge": 1e300, "pending": []})",
                                R"({"badge": 0, "pending": [{"time": "soon"}]})"}) {
        app.files.put(LocalNotifications::kFile, content);
        // This restart makes the service read the damaged file; the one below reads back what the
        // new reminder saved.
        app.restart();
        remindIn(1s);
        app.restart();
        EXPECT_EQ(service().pending().size(), 1) << content;
    }
}

} // namespace
} // namespace desktop
