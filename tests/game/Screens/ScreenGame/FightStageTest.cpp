/*
 * Drives a `FightStage` with the rest of the scene hidden and measures what it draws at chosen
 * moments. A typical test asks the stage for one effect, lets the simulated time of `app` run,
 * then finds the effect on screen and compares its place, scale or colour with a figure worked out
 * beforehand. Some also check that an effect leaves nothing behind, be it a pending transition, a
 * displaced stage or an extra object. The backdrop test builds a whole fight instead, once for
 * each screen size.
 */
#include "game/Screens/ScreenGame/FightStage.h"

#include "tests/game/support/FightFixture.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using engine::Point;

struct FightStageTest : testing::Test, test::FightFixture {
    FightStageTest()
    {
        // Nothing but the stage is to be seen.
        scenes.scene()->setVisible(false);
    }

    /// The one white rectangle on screen, which is the flash or the slash; or null.
    engine::Rect* whiteRect()
    {
        // `find` yields a single rectangle, so if that one has another colour the answer is null
        // too.
        auto* rect = app.find<engine::Rect>();
        return rect && rect->fillColor() == engine::kWhite ? rect : nullptr;
    }

    // Base classes are built before members, so `app` and `zq` are ready when this initialiser
    // uses them.
    FightStage& stage = app.engine().foreground.add<FightStage>(
        zq, Character::Options{.position = Side::back}, Character::Options{.npc = true});
};

TEST_F(FightStageTest, TheWarningPulsesUntilTheSignalTakesItsPlace)
{
    const struct {
        Reaction reaction;
        std::string name, sound;
    } cases[] = {
        {Reaction::attack, "attack", "sfx_attack_time.wav"},
        {Reaction::defense, "defense", "sfx_defense_time.wav"},
        {Reaction::counter, "counterattack", "sfx_counter_time.wav"},
    };
    for (const auto& [reaction, name, sound] : cases) {
        stage.addReadyAlert(reaction);
        EXPECT_EQ(app.audio.played.back(), sound);
        // At 385 ms the pulse is near its largest, 1.1, and 750 ms later near its smallest, 0.9.
        // Reading x at one moment and y at the other covers both axes.
        app.advance(385ms);
        EXPECT_NEAR(app.find(name + "_time")->xScale(), 1.1, 0.01);
        app.advance(750ms);
        EXPECT_NEAR(app.find(name + "_time")->yScale(), 0.9, 0.01);

        stage.addSignalAlert(reaction);
        EXPECT_EQ(app.audio.played.back(), "sfx_go.wav");
        EXPECT_FALSE(app.shows(name + "_time"));
        EXPECT_EQ(app.find(name + "_go")->xScale(), 0.9);
        app.advance(370ms);
        EXPECT_NEAR(app.find(name + "_go")->xScale(), 0.8, 0.01);

        stage.removeAlert();
        // The second call finds no alert on the stage and has to pass without effect.
        stage.removeAlert();
        EXPECT_FALSE(app.shows(name + "_go"));
        EXPECT_EQ(zq.transitionImproved.pendingCount(), 0U);
    }
}

TEST_F(FightStageTest, AReactionBarDrainsTowardsItsArrowInSixSeventhsOfTheTimeOut)
{
    const struct {
        Reaction reaction;
        double y, way;
        engine::Color color;
    } cases[] = {
        {Reaction::attack, 85, -300, {255, 25, 25}},
        {Reaction::defense, 235, 300, {25, 180, 255}},
        {Reaction::counter, 85, -300, {255, 140, 25}},
    };
    for (const auto& [reaction, y, way, color] : cases) {
        stage.hideReactionBars();
        stage.drainReactionBar(reaction, 700ms);
        const auto& bar = *app.find<ZQLoadingBar>();
        const auto& fill = dynamic_cast<engine::Shape&>(bar.fillImages()[0].image);
        EXPECT_EQ(bar.y(), y);
        EXPECT_EQ(fill.fillColor(), color);
        // Six sevenths of 700 ms are 600 ms, or 36 frames at 60 a second. After 18 of them the
        // fill is halfway, at -150 or 150.
        app.advanceFrames(18);
        EXPECT_NEAR(fill.x(), way / 2, 0.01);
    }
}

TEST_F(FightStageTest, TheFlashAndTheSlashRemoveThemselves)
{
    stage.addHitAnimation();
    app.advance(49ms);
    EXPECT_EQ(whiteRect()->alpha(), 1);
    app.advance(70ms);
    EXPECT_EQ(whiteRect(), nullptr);

    // The first pair is spelled out because it fixes the element type for the braces after it.
    for (const auto& [target, tilt] : {std::pair{&stage.player1(), 15}, {&stage.player2(), -15}}) {
        stage.addCriticalAnimation(*target);
        const auto& slash = *whiteRect()->parent();
        EXPECT_EQ(slash.rotation(), tilt);
        EXPECT_EQ(slash.position(), (Point{240, target->y() - 60}));
        app.advance(550ms);
        EXPECT_FALSE(slash.isVisible());
    }
}

TEST_F(FightStageTest, TheBannerPopsItsLettersAndShakesWithoutBaringAnEdge)
{
    stage.addKnockedOutAnimation();
    const auto& banner = dynamic_cast<KO&>(*stage.children().back());
    const auto& k = *banner.children()[1];
    const auto& o = *banner.children()[2];
    // Nine frames in, the K stands at full size and opacity while the O is still transparent and
    // half as large again, which proves that the letters come one after the other.
    app.advanceFrames(9);
    EXPECT_EQ((std::array{k.alpha(), k.xScale(), o.alpha(), o.xScale()}), (std::array{1., 1., 0., 1.5}));

    int shakenFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        app.advanceFrames();
        shakenFrames += stage.position() != Point{};
        const auto backdrop = stage.children().front()->contentBounds();
        // Uniting the backdrop with the screen changes nothing only if the backdrop already covers
        // the screen, so this fails on any frame in which the shake bares an edge.
        EXPECT_EQ(backdrop.united(zq.screen.bounds()), backdrop);
    }
    EXPECT_NEAR(shakenFrames, 16, 2);
    EXPECT_EQ(stage.position(), Point{});
    EXPECT_EQ((std::array{o.alpha(), o.xScale()}), (std::array{1., 1.}));
}

TEST_F(FightStageTest, AShakeComesToRestEvenIfItsBannerIsRemoved)
{
    app.advanceFrames(2);
    const auto before = app.census();
    stage.addKnockedOutAnimation();
    // The banner must go while the stage is displaced, or the test would not show that the shake
    // finishes without it.
    ASSERT_TRUE(app.advanceUntil([&] { return stage.position() != Point{}; }));
    stage.removeKnockedOutAnimation();
    app.advanceFrames(10);
    EXPECT_EQ(stage.position(), Point{});
    EXPECT_EQ(app.census(), before);
}

TEST_F(FightStageTest, TheTapHintBobsAndReturnsWhenStopped)
{
    auto& hint = stage.insert(newTapTutorial(zq));
    hint.play();
    for (const double y : {5, -5, 5}) {
        app.advanceFrames(15);
        EXPECT_NEAR(hint.image().y(), y, 1.5);
    }
    hint.stop();
    app.advance(100ms);
    EXPECT_EQ(hint.image().position(), Point{});
}

TEST_F(FightStageTest, EachSwipeHintKeepsSweepingTheWayToSwipe)
{
    for (const auto& [reaction, leftwards] :
         {std::pair{Reaction::attack, true}, {Reaction::defense, false}, {Reaction::counter, true}}) {
        stage.showSwipeHint(reaction);
        // By 2500 ms a hint that swept just once would be at rest, so movement in the next 100 ms
        // shows that it repeats.
        app.advance(2500ms);
        const auto& hand = app.find<Tutorial>()->image();
        const double before = hand.x();
        app.advance(100ms);
        EXPECT_NEAR(hand.x() - before, leftwards ? -20 : 20, 4);
        stage.hideHints();
    }
}

TEST_F(FightStageTest, ASwipeHintArcsAcrossAsOftenAsItIsAsked)
{
    auto& hint = stage.insert(newDefenseTutorial(zq));
    // The argument counts repeats after the first pass: 0 gives one pass, 2 gives three, and -1
    // goes on through all five that are watched.
    for (const auto& [repeats, passes] : {std::pair{0, 1}, {2, 3}, {-1, 5}}) {
        hint.play(repeats);
        int dips = 0;
        for (int pass = 0; pass < 5; ++pass) {
            app.advanceFrames(32);
            // A pass takes 63 frames, and the hand is near the low point of its arc at the 32nd. A
            // hint that has finished is elsewhere by then and adds no dip.
            dips += distance(hint.image().position(), {15, 55}) < 3;
            app.advanceFrames(31);
        }
        EXPECT_EQ(dips, passes);
        hint.stop();
    }
}

TEST(FightBackdrop, IsSharpOnEveryScreenAndTakesNoMorePixelsThanItNeeds)
{
    const struct {
        engine::Size screen;
        double pictureWidth;
    } cases[] = {{{480, 320}, 512}, {{960, 640}, 1024}, {{1024, 768}, 1024}, {{2400, 1080}, 2048}};
    for (const auto& [screen, pictureWidth] : cases) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        test::FightFixture fight{{.screen = screen}};
        fight.startFight();
        // The lowest picture of the fight is its backdrop.
        const auto& backdrop = *fight.app.all<engine::Image>().front();
        const double pixels = backdrop.picture().pixels.width();
        EXPECT_EQ(pixels, pictureWidth);
        // The quotient is the number of screen pixels that each picture pixel has to fill. Up to
        // 1.25 passes as sharp.
        EXPECT_LE(backdrop.contentWidth() * fight.app.engine().screen.density() / pixels, 1.25);
    }
}

} // namespace
} // namespace kelvane
