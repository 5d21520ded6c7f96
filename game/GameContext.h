#pragma once

#include "game/GameState.h"
#include "game/HighscoreManager.h"
#include "game/ZQ.h"

namespace kelvane {

/// What every screen is given. It is cheap to copy, and all in it outlives the screens.
struct GameContext {
    engine::Engine& engine;
    ZQ& zq;
    const ZQConfig& config;
    GameState& gameState;
    HighScoreManager& highScores;
};

} // namespace kelvane
