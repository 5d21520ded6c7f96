#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Attributes.h"

#include <optional>

/// The arithmetic of a fight. Nothing here knows of a display, a clock or a turn.
///
/// A bar value runs from 0 to 100. A chance is what a reaction is worth: a little over 100 at the
/// instant of the signal, less the later it comes, and -100 before the signal.
namespace kelvane::rules {

/// The thresholds that every mode shares.
struct Thresholds {
    double minHitChance = 20;     ///< Sets a time-out when no other chance is given.
    double minCounterChance = 65; ///< What a counter-attack must reach to hit.
    double criticalFactor = 2;
};

/// The player's time runs out once a reaction would fall this far short of the chance to beat.
inline constexpr double kTimeoutMargin = 20;

// Fighters.

[[nodiscard]] double maxLife(const Attributes& points, double lifeHandicap);
/// In content units per millisecond. Dexterity slows the player's marker down, but not the computer's.
[[nodiscard]] double powerBarSpeed(const Attributes& points, bool npc);
/// The damage of an attack that meets no defence.
[[nodiscard]] double attackPower(const Attributes& points, double barValue);
/// The fraction of the damage that a defence takes away.
[[nodiscard]] double defensePower(const Attributes& points, double barValue);

// The computer.

struct Handicap {
    int difficulty; ///< The game mode, from 1 to 3.
    int level;      ///< The rung of the ladder, from 1 to 5.
};

/// Where the computer stops its bar.
[[nodiscard]] double drawPower(Handicap handicap, engine::Random& random);
[[nodiscard]] engine::Milliseconds drawReactionTime(Handicap handicap, engine::Random& random);

// Reactions.

/// What a reaction is worth. With some luck, drawn anew each time, it counts one and a half times.
[[nodiscard]] double chance(engine::Milliseconds reactionTime, const Attributes& points,
                            engine::Random& random);
/// How long after the signal a reaction without luck is still worth `chance`, which must be
/// positive. At least 1 ms.
[[nodiscard]] engine::Milliseconds timeout(std::optional<double> chance, const Attributes& points,
                                           const Thresholds& thresholds);

// Blows.

enum class Strike { miss, hit, criticalHit };

[[nodiscard]] Strike judgeAttack(double hitChance, double evadeChance);
/// The target of a counter-attack cannot evade it.
[[nodiscard]] Strike judgeCounter(double chance, const Thresholds& thresholds);
/// Of a strike that is no miss.
[[nodiscard]] double damage(Strike strike, double attackPower, double defensePower,
                            const Thresholds& thresholds);
/// A hit that takes exactly the remaining life is no knock-out.
[[nodiscard]] bool knocksOut(double damage, double life);

// Score.

/// The share of `fullBonus` that a bar earns in its top quarter.
[[nodiscard]] int barBonus(double barValue, int fullBonus);

} // namespace kelvane::rules
