#pragma once

#include "engine/Program.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "game/HighscoreManager.h"
#include "game/ZQ.h"
#include "game/ZQConfig.h"
#include "zqlibrary/economy/ZQPlayerLevelManager.h"

namespace kelvane {

/// The game. Its members and then its constructor are the start-up sequence; all else happens in
/// the engine's callbacks.
class Kelvane : public engine::Program {
public:
    Kelvane(engine::Engine& engine, const engine::Services& services);

    const ZQConfig config;
    ZQ zq;
    ZQPlayerLevelManager playerLevelManager{zq.settings, zq.engine.bus};
    HighScoreManager highScoreManager{zq.settings, zq.gameNetwork};
    GameState gameState{zq.settings, zq.credits, highScoreManager};
    const GameContext context{zq.engine, zq, config, gameState, highScoreManager};

private:
    void refreshReminder();

    engine::Subscription launchesAndResumes_;
};

/// What a host needs to launch the game.
[[nodiscard]] engine::ProgramInfo programInfo();

} // namespace kelvane
