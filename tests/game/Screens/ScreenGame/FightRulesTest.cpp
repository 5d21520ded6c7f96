/*
 * Pins down the arithmetic of a fight without a screen: life and bar speed from attributes, the
 * chance a swipe earns by its time, the verdict on a strike, its damage, and the computer's draws.
 * Reaction times become chances, chances are judged into strikes, and strikes with attack and
 * defense power become damage. The random source has a fixed seed, so the tests that draw from it
 * repeat exactly.
 */
#include "game/Screens/ScreenGame/FightRules.h"

#include "game/Screens/ScreenGame/Cast.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kelvane::rules {
namespace {

using engine::Milliseconds;
using enum Strike;

// Neither sets any luck, so chance() gives no random boost and exact values can be expected.
constexpr Attributes kUnluckyNerd{.dexterity = 9};
constexpr Attributes kUnluckyTeacher{.dexterity = 5};

struct FightRules : testing::Test {
    engine::Random random{7};
    Thresholds thresholds;
};

TEST_F(FightRules, TheCastHasItsLivesAndBarSpeeds)
{
    const struct {
        CharacterId id;
        Attributes bonus;
        double life, speed;
    } cases[] = {
        {kCharacterCheerleader, {}, 500, 0.32},         {kCharacterNerd, {}, 460, 0.22},
        {kCharacterFootballer, {}, 480, 0.34},          {kCharacterTeacher, {}, 560, 0.30},
        {kCharacterPrincipal, {}, 540, 0.26},           {kCharacterNerd, {3, 3, 3, 3}, 520, 0.16},
        {kCharacterNerd, {.dexterity = 20}, 460, 0.02},
    };
    // Each point of dexterity slows the bar by 0.02: three more take the nerd from 0.22 to 0.16.
    // Twenty more would go below zero, so 0.02 is the floor. With the flag set the speed is 0.4
    // whatever the points.
    for (const auto& [id, bonus, life, speed] : cases) {
        const auto points = castMember(id).points + bonus;
        EXPECT_EQ(maxLife(points, 1), life);
        EXPECT_DOUBLE_EQ(powerBarSpeed(points, false), speed);
        EXPECT_EQ(powerBarSpeed(points, true), 0.4);
    }
}

TEST_F(FightRules, TheSoonerTheSwipeTheHarderTheAttack)
{
    const double evadeChance = chance(475ms, kUnluckyTeacher, random);
    EXPECT_NEAR(evadeChance, 52.73, 0.005);
    EXPECT_EQ(chance(0ms, kUnluckyNerd, random), 111.25);
    // A swipe at 0 ms still earns the full chance, but one before the start gets a flat -100, too
    // low to hit.
    EXPECT_EQ(chance(-0.1ms, kUnluckyNerd, random), -100);

    // The evade chance of 52.73 is the mark to reach. The attacker's chance sinks to it at about
    // 543 ms, and the lead needed for a critical hit is lost at about 132.4 ms.
    for (const auto& [time, strike] :
         {std::pair{132.3ms, criticalHit}, {132.5ms, hit}, {542.9ms, hit}, {543.1ms, miss}})
        EXPECT_EQ(judgeAttack(chance(time, kUnluckyNerd, random), evadeChance), strike)
            << Milliseconds{time}.count();
    EXPECT_NEAR(timeout(evadeChance - kTimeoutMargin, kUnluckyNerd, thresholds).count(), 889.83, 0.01);
}

TEST_F(FightRules, ThresholdsCountWhenTheyAreReached)
{
    EXPECT_EQ(judgeAttack(50, 50), hit);
    EXPECT_EQ(judgeAttack(90, 50), criticalHit);
    for (const auto& [value, strike] : {std::pair{64.9, miss}, {65, hit}, {84.9, hit}, {85, criticalHit}})
        EXPECT_EQ(judgeCounter(value, thresholds), strike) << value;
}

TEST_F(FightRules, ATimeOutIsAtLeastAMillisecondAndHasADefaultChance)
{
    // At 0 ms this nerd's chance is 111.25, so no time could give 150; the result stops at 1 ms
    // instead of turning negative.
    EXPECT_EQ(timeout(150, kUnluckyNerd, thresholds), 1ms);
    // timeout() undoes chance(), so feeding its result back shows the chance assumed when none is
    // given, which is 20.
    EXPECT_NEAR(chance(timeout(std::nullopt, kUnluckyNerd, thresholds), kUnluckyNerd, random), 20, 1e-9);
}

TEST_F(FightRules, EightPointsOfLuckBoostTwoReactionsInFiveByAHalf)
{
    std::map<double, int> counts;
    for (int draw = 0; draw < 2000; ++draw)
        ++counts[chance(0ms, {.luck = 8}, random)];
    // Two in five of 2000 draws is 800, and 70 is a little over three standard deviations. The sum
    // below also proves that no value but 100 and 150 occurs.
    EXPECT_NEAR(counts[150], 800, 70);
    EXPECT_EQ(counts[100] + counts[150], 2000);
}

TEST_F(FightRules, DefenceTakesItsShareAndOnlyMoreThanTheLifeKnocksOut)
{
    const double attack = attackPower({.attack = 6}, 80);
    const double defense = defensePower({.defense = 8}, 60);
    EXPECT_DOUBLE_EQ(damage(hit, attack, defense, thresholds), 36.48);
    EXPECT_DOUBLE_EQ(damage(criticalHit, attack, defense, thresholds), 72.96);
    // A defense above 1 would take more than the whole attack; the damage stops at 0 and never
    // heals.
    EXPECT_EQ(damage(hit, attack, 1.2, thresholds), 0);

    // Damage equal to the life left does not knock out, so a fighter can stand with 0 life until
    // the next damage above 0.
    EXPECT_FALSE(knocksOut(30, 30));
    EXPECT_FALSE(knocksOut(0, 0));
    EXPECT_TRUE(knocksOut(0.1, 0));
}

TEST_F(FightRules, OnlyTheTopQuarterOfABarEarnsABonus)
{
    // The bonus grows evenly from 75 to 100: 80 is a fifth of the way and earns 10 of 50. At 75.25
    // the half point is rounded up to 1.
    for (const auto& [value, bonus] : {std::pair{74.9, 0}, {75.25, 1}, {80, 10}, {87.5, 25}, {100, 50}})
        EXPECT_EQ(barBonus(value, 50), bonus) << value;
}

TEST_F(FightRules, TheComputerDrawsFromItsCellWhicheverEndComesFirst)
{
    const struct {
        Handicap handicap;
        double power[2], time[2];
    } cases[] = {
        {{1, 1}, {40, 70}, {800, 1000}},
        {{2, 1}, {40, 70}, {475, 475}},
        {{1, 3}, {70, 90}, {400, 600}},
        {{3, 5}, {90, 100}, {250, 275}},
    };
    for (const auto& [handicap, power, time] : cases) {
        std::set<double> powers, times;
        // A thousand draws come close enough to both ends of a range to check them through the
        // smallest and largest value. Where both ends are 475, the time must hardly vary.
        for (int draw = 0; draw < 1000; ++draw) {
            powers.insert(drawPower(handicap, random));
            times.insert(drawReactionTime(handicap, random).count());
        }
        EXPECT_NEAR(*powers.begin(), power[0], 1);
        EXPECT_NEAR(*powers.rbegin(), power[1], 1);
        EXPECT_NEAR(*times.begin(), time[0], 2);
        EXPECT_NEAR(*times.rbegin(), time[1], 2);
    }
}

} // namespace
} // namespace kelvane::rules
