/*
 * Does the arithmetic of the fight and keeps no state: each result follows from the arguments and,
 * for the draws and `chance`, from the random source passed in. Reaction times become chances,
 * `judgeAttack` and `judgeCounter` turn chances into a strike, and `damage` weighs that strike
 * with the powers that the bar gave. `timeout` goes the other way, from a chance back to a time.
 * Chances and bar values share a scale around 0 to 100, while a defense power is a fraction.
 */
#include "game/Screens/ScreenGame/FightRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvane::rules {

namespace {

using engine::Milliseconds;

constexpr double kFalseStartChance = -100;
constexpr double kLuckyFactor = 1.5;
constexpr double kCriticalAttackMargin = 40;
constexpr double kCriticalCounterMargin = 20;
constexpr double kBonusZoneStart = 75;

/// The ends may come in either order.
struct Range {
    double minValue;
    double maxValue;
};

/// A row for each difficulty, and a column for each level.
using OpponentTable = std::array<std::array<Range, 5>, 3>;

constexpr OpponentTable kPower{{
    {{{40, 70}, {55, 80}, {70, 90}, {85, 100}, {85, 100}}},
    {{{40, 70}, {55, 80}, {70, 90}, {85, 100}, {85, 100}}},
    {{{50, 80}, {65, 85}, {80, 95}, {90, 100}, {90, 100}}},
}};

constexpr OpponentTable kReactionTime{{
    {{{1000, 800}, {500, 700}, {400, 600}, {300, 500}, {300, 500}}},
    {{{475, 475}, {375, 425}, {325, 375}, {325, 275}, {325, 275}}},
    {{{325, 350}, {300, 325}, {275, 300}, {250, 275}, {250, 275}}},
}};

double draw(const OpponentTable& table, Handicap handicap, engine::Random& random)
{
    // Difficulty and level count from 1, and `at` throws for one outside the table. Difficulty 3
    // at level 4 gives a power range of 90 to 100, where a draw of 0.5 yields 95. A reversed range
    // works as well: {1000, 800} yields 900.
    const auto [minValue, maxValue] = table.at(handicap.difficulty - 1).at(handicap.level - 1);
    return minValue + random.uniform() * (maxValue - minValue);
}

/// A chance decays exponentially. Dexterity raises both its start and its staying power.
struct ChanceCurve {
    // A dexterity of 4 gives a peak of 105 and a decay time of 1000 / 1.5, about 667 ms, after
    // which some 37% of the peak is left. Dexterity has to stay below 64, where the divisor
    // reaches zero.
    explicit ChanceCurve(const Attributes& points)
        : peak{100 * (1 + points.dexterity / 80.0)}, decayTime{1000 / (2 * (0.8 - points.dexterity / 80.0))}
    {
    }

    double peak;
    Milliseconds decayTime;
};

Strike judge(double margin, double criticalMargin)
{
    // A margin of exactly 0 is still a hit, and one equal to the critical margin is already
    // critical.
    if (margin < 0)
        return Strike::miss;
    return margin < criticalMargin ? Strike::hit : Strike::criticalHit;
}

} // namespace

double maxLife(const Attributes& points, double lifeHandicap)
{
    return (400 + 20 * points.defense) * lifeHandicap;
}

double powerBarSpeed(const Attributes& points, bool npc)
{
    constexpr double kFullSpeed = 0.4;
    // More dexterity means a slower bar: 9 gives 0.4 * 0.55 = 0.22. The floor keeps the bar moving
    // at 0.02 from a dexterity of 19 upwards. The computer's bar ignores dexterity.
    return npc ? kFullSpeed : kFullSpeed * std::max(0.05, 1 - points.dexterity / 20.0);
}

double attackPower(const Attributes& points, double barValue)
{
    return barValue * points.attack / 10;
}

double defensePower(const Attributes& points, double barValue)
{
    // A fraction of the blow to take off: a bar at 100 with a defense of 8 gives 0.4.
    return barValue * points.defense / 2000;
}

double drawPower(Handicap handicap, engine::Random& random)
{
    return draw(kPower, handicap, random);
}

Milliseconds drawReactionTime(Handicap handicap, engine::Random& random)
{
    return Milliseconds{draw(kReactionTime, handicap, random)};
}

double chance(Milliseconds reactionTime, const Attributes& points, engine::Random& random)
{
    if (reactionTime < Milliseconds::zero())
        return kFalseStartChance;
    const ChanceCurve curve{points};
    // A luck of 8 makes 40% of the reactions lucky.
    const bool lucky = random.uniform() < points.luck / 20.0;
    return curve.peak * std::exp(-reactionTime / curve.decayTime) * (lucky ? kLuckyFactor : 1);
}

Milliseconds timeout(std::optional<double> chance, const Attributes& points, const Thresholds& thresholds)
{
    const ChanceCurve curve{points};
    // The inverse of `chance` without luck: at a dexterity of 4, a chance of 50 is reached after
    // about 495 ms. A chance above the peak gives a negative time, which is raised to 1 ms. A
    // negative chance makes the logarithm NaN, and `std::max` then returns its first argument, so
    // the 1 ms has to stay in front.
    return std::max(Milliseconds{1},
                    -curve.decayTime * std::log(chance.value_or(thresholds.minHitChance) / curve.peak));
}

Strike judgeAttack(double hitChance, double evadeChance)
{
    // An evade chance of -100, as after a false start, turns a hit chance of 50 into a margin of
    // 150 and so into a critical hit.
    return judge(hitChance - evadeChance, kCriticalAttackMargin);
}

Strike judgeCounter(double chance, const Thresholds& thresholds)
{
    return judge(chance - thresholds.minCounterChance, kCriticalCounterMargin);
}

double damage(Strike strike, double attackPower, double defensePower, const Thresholds& thresholds)
{
    const double factor = strike == Strike::criticalHit ? thresholds.criticalFactor : 1;
    // A defense power above 1 would make the damage negative and heal the target, hence the floor
    // at 0. An attack of 96 against 0.4 leaves 57.6, before the critical factor.
    return std::max(0.0, attackPower * (1 - defensePower)) * factor;
}

bool knocksOut(double damage, double life)
{
    // Damage equal to the life left is no knock-out.
    return life < damage;
}

int barBonus(double barValue, int fullBonus)
{
    // Nothing up to 75, then a straight rise to the full bonus at 100: a bar at 90 with a full
    // bonus of 10 gives 15 * 10 / 25 = 6.
    const double depth = std::max(0.0, barValue - kBonusZoneStart);
    return static_cast<int>(std::lround(depth * fullBonus / (100 - kBonusZoneStart)));
}

} // namespace kelvane::rules
