#pragma once

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/Hud.h"

#include <vector>

namespace kelvane {

/// The scene of one fight, with the HUD above it. It plays the music, pauses when the player turns
/// to something else, and leads on to the closing story or the results.
class ScreenGame : public engine::Scene {
public:
    explicit ScreenGame(const GameContext& context);

    [[nodiscard]] Game& game() const { return game_; }

    void enter() override;
    void exit() override;
    void overlayBegan(std::string_view name) override;
    void overlayEnded(std::string_view name) override;

private:
    void startMusic();
    void registerNotifications();
    void gameOver(const GameOverNotification& result);
    /// To the title, once the overlay that asked for it, if any, has faded out.
    void exitGame();
    void goToTitle();
    void addPauseBeforeExitListener();
    void removePauseBeforeExitListener() { pauseBeforeExit_.reset(); }

    const GameContext context_;
    ZQ& zq_ = context_.zq;
    Game& game_;
    Hud& hud_;
    engine::Subscription pauseBeforeExit_;
    bool leavesWithOverlay_ = false;
    std::vector<engine::Subscription> notifications_;
};

} // namespace kelvane
