#include "desktop/services/LocalServices.h"
#include "tests/game/support/Player.h"

#include <gtest/gtest.h>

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
    const auto clicks = timesPlayed(kSFXButtonSound1);
    app.tap("sfxButton");
    choose("BACK");
    choose("btSettings");
    EXPECT_EQ(timesPlayed(kSFXButtonSound1), clicks);
    EXPECT_EQ(copiesPlaying(kBGMMenu), 0);
    EXPECT_FALSE(isOn("bgmButton") || isOn("sfxButton"));

    app.tap("sfxButton");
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
    zq.credits.setCredits(kCreditNoAds, 0);

    choose("btSettings");
    scrollDown();
    const auto sounds = app.audio.played.size();
    app.tap("RESTORE");
    app.advance(1s);
    EXPECT_EQ(credits(kCreditNoAds), 1);
    EXPECT_EQ(app.audio.played.size(), sounds);
}

} // namespace
} // namespace kelvane
