/*
 * Animates a level bar and checks the position of its fill, its text and its sounds. Calls to the
 * bar are queued, so a change of percentage, a level up and a further change play one after the
 * other. Stopping or removing the bar has to end both the queue and whatever is playing.
 */
#include "tests/zqlibrary/StyleFixture.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;

/// A bar at level 9 and 20 percent, whose fill runs from -200 to 0.
struct ZQLevelBarTest : testing::Test, test::StyleFixture {
    ZQLevelBarTest()
        : StyleFixture{{.sounds = {{"whirr", {.file = "whirr.wav"}}, {"ding", {.file = "ding.wav"}}}}}
    {
        // The sounds last far longer than the animations, so one that falls silent early was
        // stopped by the bar.
        app.audio.madeUpSounds = {{"whirr.wav", 10s}, {"ding.wav", 10s}};
        app.advanceFrames(2);
    }

    const ZQLevelBarStyle look{.background = test::block(200, 20),
                               .fill = test::block(200, 20),
                               .mask = "assets/General/mask_loading_bar.png"};
    ZQLevelBar& bar =
        show(style.newLevelBar({.style = look, .initialLevel = 9, .initialPercent = 20, .minX = -200}));
};

TEST_F(ZQLevelBarTest, FillsAtTwelveMillisecondsAPercent)
{
    EXPECT_DOUBLE_EQ(bar.fill().x(), -160);
    bool done = false;
    bar.setPercentComplete(50, [&] { done = true; });

    // From 20 to 50 percent is 30 steps of 12 ms, or 360 ms in all. The fill ends halfway between
    // -200 and 0.
    app.advance(355ms);
    EXPECT_FALSE(done);
    app.advance(25ms);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(bar.fill().x(), -100);
}

TEST_F(ZQLevelBarTest, CallsWaitTheirTurn)
{
    const double textEnd = bar.levelTextLabel().contentBounds().right;
    bar.setPercentComplete(50);
    bar.levelUp({.level = 100, .sound = "ding", .barSound = "whirr"});
    bar.setPercentComplete(10);

    // The first call takes 360 ms and filling up from 50 percent another 600, so at 900 ms the
    // level has not yet changed and the filling sound is playing.
    app.advance(900ms);
    EXPECT_TRUE(app.shows("LEVEL 09"));
    EXPECT_EQ(app.audio.copiesOf("whirr.wav"), 1);

    ASSERT_TRUE(app.advanceUntil([&] { return app.shows("LEVEL 100"); }, 100ms));
    EXPECT_THAT(app.audio.played, testing::ElementsAre("whirr.wav", "ding.wav"));
    EXPECT_EQ(app.audio.copiesOf("whirr.wav"), 0);
    // The longer text must grow to the left and keep its right edge.
    EXPECT_DOUBLE_EQ(bar.levelTextLabel().contentBounds().right, textEnd);

    app.advanceFrames();
    // After a level up the fill starts again from empty, and the waiting 10 percent moves it by 20
    // to -180.
    EXPECT_DOUBLE_EQ(bar.fill().x(), -200);
    app.advance(150ms);
    EXPECT_DOUBLE_EQ(bar.fill().x(), -180);
}

TEST_F(ZQLevelBarTest, StoppingDropsWhatWaitsAndLeavesTheBarReady)
{
    bar.setPercentComplete(90);
    bar.levelUp(10);
    app.advance(100ms);
    bar.stop();
    EXPECT_FALSE(bar.isBusy());

    bar.setPercentComplete(50);
    app.advance(5s);
    EXPECT_DOUBLE_EQ(bar.fill().x(), -100);
    // The level up was still waiting when the bar stopped, so it must not take effect later.
    EXPECT_TRUE(app.shows("LEVEL 09"));
}

TEST_F(ZQLevelBarTest, RemovingItEndsItsFillAndItsSound)
{
    // The callback fails the test if it runs, since a removed bar must not report that it has
    // finished.
    bar.setPercentComplete({.percent = 90, .callback = [] { ADD_FAILURE(); }, .sound = "whirr"});
    bar.removeSelf();
    app.advance(2s);
    EXPECT_EQ(app.audio.copiesOf("whirr.wav"), 0);
}

} // namespace
} // namespace zq
