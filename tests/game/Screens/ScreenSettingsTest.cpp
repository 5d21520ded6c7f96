/*
 * Drives the settings screen by touch and checks what its rows change elsewhere: music, sounds,
 * pending reminders and restored credits. The Settings fixture opens the screen before each of its
 * tests. SettingsOn opens it inside the test instead, and repeats one layout check on several
 * screen sizes.
 */
#include "desktop/services/LocalServices.h"
#include "tests/game/support/Player.h"

#include "zqlibrary/ui/ZQHeader.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

namespace kelvane {
namespace {

struct Settings : testing::Test, test::Player {
    void SetUp() override { choose("btSettings"); }
    bool isOn(const char* id) { return test::isInState(app.find(id), true); }
};

TEST_F(Settings, MusicAndSoundSwitchAtOnceAndStaySwitched)
{
    app.tap("bgmButton");
    EXPECT_EQ(copiesPlaying(kBGMMenu), 0);
    // Counted after the music tap, because sounds are still on then. From here nothing may add to
    // the count, not even the tap that turns sounds off.
    const auto clicks = timesPlayed(kSFXButtonSound1);
    app.tap("sfxButton");
    choose("BACK");
    choose("btSettings");
    EXPECT_EQ(timesPlayed(kSFXButtonSound1), clicks);
    EXPECT_EQ(copiesPlaying(kBGMMenu), 0);
    EXPECT_FALSE(isOn("bgmButton") || isOn("sfxButton"));

    app.tap("sfxButton");
    // The tap that turns sounds on is itself heard, hence exactly one more click.
    EXPECT_EQ(timesPlayed(kSFXButtonSound1), clicks + 1);
    app.tap("bgmButton");
    EXPECT_EQ(copiesPlaying(kBGMMenu), 1);
    EXPECT_TRUE(isOn("bgmButton") && isOn("sfxButton"));
}

TEST_F(Settings, SwitchingAlertsBackOnLeavesOneReminderAWeekAhead)
{
    const auto& reminders = app.localServices().notifications().pending();
    app.tap("localNotificationsButton");
    EXPECT_TRUE(reminders.empty());

    // The minute sets the second tap apart from the launch: the week of 604800 s (7 * 24 * 3600)
    // must count from the tap.
    app.advance(1min);
    app.tap("localNotificationsButton");
    ASSERT_EQ(reminders.size(), 1U);
    EXPECT_EQ(reminders.begin()->first, app.system.wallClock() + 604800s);
}

TEST_F(Settings, RestoreSilentlyBringsBackWhatTheStoreSold)
{
    choose("BACK");
    choose("SHOP");
    tapOnCard("REMOVE ADS", "btBuyIAP");
    answerStore();
    choose("BACK");
    // Takes the bought credit away again, so the 1 expected below can come only from the restore.
    zq.credits.setCredits(kCreditNoAds, 0);

    choose("btSettings");
    scrollDown();
    const auto sounds = app.audio.played.size();
    app.tap("RESTORE");
    app.advance(1s);
    EXPECT_EQ(credits(kCreditNoAds), 1);
    EXPECT_EQ(app.audio.played.size(), sounds);
}

/// On each landscape screen that the game serves, from 4:3 to 20:9.
struct SettingsOn : testing::TestWithParam<engine::Size>, test::Player {
    SettingsOn() : Player{{.screen = GetParam()}} {}
};

TEST_P(SettingsOn, ShowAllFiveRowsAtOnceInOrderClearOfBackAndTheHeader)
{
    choose("btSettings");
    const engine::Bounds screen = zq.screen.bounds();
    const engine::Bounds header = app.find<zq::ZQHeader>()->contentBounds();
    const engine::Bounds back = app.find("btBack")->contentBounds();
    auto* view = app.find<engine::ScrollView>();
    ASSERT_NE(view, nullptr);

    std::optional<engine::Bounds> above;
    for (const char* id : {"bgmButton", "sfxButton", "localNotificationsButton", "RESTORE", "CREDITS"}) {
        SCOPED_TRACE(id);
        const engine::DisplayObject* row = app.find(id);
        ASSERT_NE(row, nullptr);
        // Climbs from the control to the direct child of the scroll content, so that the whole row
        // is measured. Each id must therefore lie inside that content.
        while (row->parent() != &view->content())
            row = row->parent();
        const engine::Bounds bounds = row->contentBounds();
        for (const engine::Point corner :
             {bounds.topLeft(), engine::Point{bounds.right, bounds.top},
              engine::Point{bounds.left, bounds.bottom}, engine::Point{bounds.right, bounds.bottom}}) {
            EXPECT_TRUE(screen.contains(corner));
            // A corner can be on the screen and still be hidden by the view's mask, which is asked
            // in the view's own coordinates.
            EXPECT_TRUE(view->maskIsOpenAt(view->contentToLocal(corner)));
        }
        EXPECT_TRUE(bounds.intersected(header).isEmpty());
        EXPECT_TRUE(bounds.intersected(back).isEmpty());
        // The first row has nothing above it. Each later one must start at or below the bottom of
        // the one before, which proves the order of the list.
        if (above) {
            EXPECT_GE(bounds.top, above->bottom);
        }
        above = bounds;
    }

    choose("CREDITS");
    EXPECT_EQ(place(), creditsScreenModule);
    choose("BACK");
    choose("BACK");
    EXPECT_EQ(place(), homeScreenModule);
}

INSTANTIATE_TEST_SUITE_P(Landscape, SettingsOn,
                         testing::Values(engine::Size{480, 320}, engine::Size{960, 640},
                                         engine::Size{1024, 768}, engine::Size{2400, 1080}),
                         [](const auto& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

} // namespace
} // namespace kelvane
