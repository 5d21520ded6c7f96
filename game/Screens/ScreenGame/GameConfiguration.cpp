/*
 * Builds the parameters of one fight from the stored settings and the state of the run. The mode
 * picks a row of a constant table, and the run supplies the player's life and bonus points and the
 * opponent's identity.
 */
#include "game/Screens/ScreenGame/GameConfiguration.h"

#include "game/Choices.h"

#include <algorithm>

namespace kelvane {

namespace {

struct ModeRow {
    GameMode mode;
    const char* highScoreCategory;
    int difficultyHandicap;
    ScoreBonus scoreBonus;
};

constexpr ModeRow kModes[] = {
    {kGameModeEasy, kHighScoreCategoryEasy, 1, {.critical = 100, .attack = 25, .defense = 25}},
    {kGameModeNormal, kHighScoreCategoryNormal, 2, {.critical = 200, .attack = 50, .defense = 50}},
    {kGameModeHard, kHighScoreCategoryHard, 3, {.critical = 300, .attack = 75, .defense = 75}},
};

} // namespace

GameConfiguration GameConfiguration::newParams(const GameContext& context)
{
    const auto& run = context.gameState;
    const auto level = run.level();
    // The found row is dereferenced directly, so kModes must hold a row for each mode that the
    // settings can give.
    const auto& row = *std::ranges::find(kModes, currentGameMode(context.zq.settings), &ModeRow::mode);

    // Fields left out here, such as the reaction times and thresholds, keep their defaults from
    // the header.
    GameConfiguration configuration{.mode = row.mode,
                                    .highScoreCategory = row.highScoreCategory,
                                    .difficultyHandicap = row.difficultyHandicap,
                                    .scoreBonus = row.scoreBonus};

    auto& player = configuration.player1Params;
    player.id = currentCharacter(context.zq.settings);
    player.initialLifePercent = run.currentLifePercent();
    player.bonusPoints = run.getStatusPowerUp();

    // Only the opponent takes handicaps from the level and the mode, 3 from the mode when it is
    // hard. The player's both stay at the default of 1.
    auto& opponent = configuration.player2Params;
    opponent.id = level.oponent;
    opponent.levelHandicap = level.levelHandicap;
    opponent.difficultyHandicap = row.difficultyHandicap;
    return configuration;
}

} // namespace kelvane
