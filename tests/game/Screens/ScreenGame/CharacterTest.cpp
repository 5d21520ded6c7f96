/*
 * Puts characters and status cards on the foreground and checks how they look, sound and lose life
 * as inputs reach them. Most tests add a fresh object, send it inputs through transitionWithInput
 * and move the clock by hand to catch an animation before, at or after its end. The last test
 * builds a fight from a saved run instead, and follows mode, ladder level and carried life into
 * both fighters.
 */
#include "game/Screens/ScreenGame/Character.h"

#include "game/Screens/ScreenGame/StatusImage.h"
#include "tests/game/support/FightFixture.h"

#include <gmock/gmock.h>

namespace kelvane {
namespace {

using engine::Point;
using testing::ElementsAre;

struct CharacterTest : testing::Test, test::FightFixture {
    Character& newCharacter(const Character::Options& options)
    {
        return app.engine().foreground.add<Character>(zq, options);
    }

    int frameNumber(const std::string& sheet, std::string_view frame)
    {
        // Looks the frame up by name in the sheet, so the tests do not depend on the order of its
        // frames; value() throws if the name is unknown.
        return zq.util.scaledImageSheet(gameResourcesPath + sheet).getFrameIndex(frame).value();
    }
};

TEST_F(CharacterTest, EachPoseShowsItsFramePlaysItsSoundAndTakesItsDamage)
{
    const struct {
        CharacterInput input;
        const char* frame;
        const char* sound;
        double life;
    } cases[] = {
        {kCharacterInputAttack, "attack2_foot", "sfx_quarterback_attack.wav", 480},
        {kCharacterInputHit, "hit2_foot", "sfx_quarterback_hit.wav", 450},
        {kCharacterInputCriticalHit, "crit2_foot", "sfx_quarterback_hit.wav", 450},
        {kCharacterInputEvade, "dodge2_foot", "sfx_quarterback_dodge.wav", 480},
        {kCharacterInputDie, "faint2_foot", "sfx_quarterback_die.wav", 450},
    };
    for (const auto& [input, frame, sound, life] : cases) {
        // A new fighter for each case starts from 480 life. The same damage of 30 is passed every
        // time, but only the hits and the fall take it, leaving 450; a critical hit takes no extra
        // here, as the damage handed over is final.
        auto& fighter = newCharacter({.id = kCharacterFootballer, .position = Side::back});
        fighter.transitionWithInput(input, {.damage = 30});
        EXPECT_EQ(fighter.sprite().frame(), frameNumber("FootballerBack-sheet", frame)) << frame;
        EXPECT_EQ(app.audio.played.back(), sound);
        EXPECT_EQ(fighter.lives().lives(), life) << frame;
    }
    EXPECT_THROW(newCharacter({.id = kCharacterJanitor}), engine::Error);
}

TEST_F(CharacterTest, ACounterAttackLungesFromTheSpotEvenOutOfAnUnfinishedDodge)
{
    auto& nerd = newCharacter({.position = Side::back});
    nerd.transitionWithInput(kCharacterInputEvade);
    app.advance(100ms);
    EXPECT_GT(nerd.sprite().x(), 0);

    // The attack starts while the dodge has the sprite off to the right. Ending at exactly -50
    // shows that the lunge is measured from the resting spot and not from where the dodge had got
    // to.
    nerd.transitionWithInput(kCharacterInputAttack);
    app.advance(500ms);
    EXPECT_EQ(nerd.sprite().position(), (Point{-50, 0}));
    nerd.transitionWithInput(kCharacterInputIdle);
    EXPECT_EQ(nerd.sprite().position(), Point{});
}

TEST_F(CharacterTest, AKnockedOutCharacterFallsAndStaysDownUntilItIsReset)
{
    auto& nerd = newCharacter({});
    int falls = 0;
    nerd.transitionWithInput(kCharacterInputDie, {.damage = 999, .callback = [&] { ++falls; }});
    // The fall ends between 2510 and 2530 ms, and the callback runs once at that point, not when
    // the damage is dealt.
    app.advance(2510ms);
    EXPECT_EQ(falls, 0);
    app.advance(20ms);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(nerd.sprite().position(), (Point{-100, 10}));
    EXPECT_EQ(nerd.sprite().rotation(), -5);

    // A dead character ignores the idle input; only resetState brings back its frame, position and
    // rotation.
    nerd.transitionWithInput(kCharacterInputIdle);
    EXPECT_EQ(nerd.state(), kCharacterStateDead);
    nerd.resetState();
    EXPECT_EQ(nerd.sprite().frame(), frameNumber("Nerd-sheet", "idle1_nerd"));
    EXPECT_EQ(nerd.sprite().position(), Point{});
    EXPECT_EQ(nerd.sprite().rotation(), 0);
}

TEST_F(CharacterTest, AStatusCardShowsABonusBeyondTheBasePoints)
{
    // Only luck and attack are listed, so the defense bonus given below gets no meter and no "DEF"
    // label.
    auto& card = app.engine().foreground.add<StatusImage>(
        zq, StatusImage::Options{.attributeOrder{&Attributes::luck, &Attributes::attack}});
    card.setPosition(zq.screen.center());
    card.addStatusBonus({.attack = 3, .defense = 3});
    app.advance(1s);

    // Turns each fill's offset back into points, at 62 units for 16 points: an offset of 0 reads
    // 16, and -27.125 reads 9. Luck has no bonus, so both its fills read 2; attack reads 9 with
    // its bonus of 3 and 6 without.
    std::vector<double> points;
    for (const auto* meter : app.all<ZQLoadingBar>())
        for (const auto& layer : meter->fillImages())
            points.push_back(16 + layer.image.x() * 16 / 62);
    EXPECT_THAT(points, ElementsAre(2, 2, 9, 6));
    EXPECT_TRUE(app.shows("\"MATH CLUB UNITE!\""));
    EXPECT_FALSE(app.shows("DEF"));
}

TEST_F(CharacterTest, TheConfigurationFollowsTheModeTheLadderAndTheRun)
{
    startRun({kCharacterPrincipal, kGameModeHard, 5});
    // 324 of 540 is a share of 0.6. The fighter enters with 10 in every attribute and a maximum of
    // 600, so it starts at 360 and not at the saved 324.
    run.saveGame({.lives = 324, .maxLives = 540});
    run.useCredit(kCreditEnergyDrink);

    const auto configuration = GameConfiguration::newParams(program.context);
    EXPECT_EQ(configuration.highScoreCategory, kHighScoreCategoryHard);
    EXPECT_EQ(configuration.scoreBonus, (ScoreBonus{.critical = 300, .attack = 75, .defense = 75}));
    EXPECT_EQ(configuration.player2Params.levelHandicap, 5);
    EXPECT_EQ(configuration.player2Params.difficultyHandicap, 3);

    // Life carries over as a share of the new maximum.
    const auto& fight = enterFight();
    EXPECT_EQ(fight.player1().points(), (Attributes{10, 10, 10, 10}));
    EXPECT_DOUBLE_EQ(fight.player1().lives().lives(), 360);
    EXPECT_EQ(fight.player2().points(), (Attributes{7, 7, 7, 7}));
    EXPECT_EQ(fight.player2().lives().lives(), 540);
}

} // namespace
} // namespace kelvane
