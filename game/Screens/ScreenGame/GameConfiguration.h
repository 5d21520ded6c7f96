#pragma once

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/FightRules.h"
#include "zqlibrary/ui/ZQReactionTimer.h"

#include <string>

namespace kelvane {

/// Points for a critical hit, a full attack bar and a full defence bar.
struct ScoreBonus {
    int critical = 0;
    int attack = 0;
    int defense = 0;

    friend bool operator==(const ScoreBonus&, const ScoreBonus&) = default;
};

/// All that a fight is built from.
struct GameConfiguration {
    /// For the stored mode and character, at the present rung of the ladder. It builds nothing.
    [[nodiscard]] static GameConfiguration newParams(const GameContext& context);

    Character::Options player1Params{
        .id = kCharacterNerd, .difficultyHandicap = 1, .levelHandicap = 1, .position = Side::back};
    Character::Options player2Params{
        .id = kCharacterTeacher, .difficultyHandicap = 1, .levelHandicap = 1, .npc = true};

    /// The bounds of the random wait for a signal.
    engine::Milliseconds minReactionTime = 10ms;
    engine::Milliseconds maxReactionTime = 1500ms;
    engine::Milliseconds minCounterReactionTime = 10ms;
    engine::Milliseconds maxCounterReactionTime = 1000ms;
    ZQReactionTimer::Options reactionTimer{.timegoal = 0ms, .timeout = 5000ms};
    rules::Thresholds thresholds;
    /// A hint shows until the player has followed it more often than this.
    int tutorialCount = 5;

    GameMode mode = kGameModeNormal;
    std::string highScoreCategory = kHighScoreCategoryNormal;
    int difficultyHandicap = 2;
    ScoreBonus scoreBonus;
};

} // namespace kelvane
