#pragma once

#include "game/Screens/MenuScreen.h"
#include "game/Screens/ScreenGameOver/GameOverParams.h"
#include "game/Screens/ScreenGameOver/PowerUpIndicator.h"
#include "zqlibrary/ui/ZQLoadingBar.h"

#include <string>

namespace kelvane {

/// The results of a fight: the score, the coins, the life that is left and who comes next. After a
/// victory, building it moves the run on to its next level.
class ScreenGameOver : public MenuScreen {
public:
    ScreenGameOver(const GameContext& context, const GameOverParams& params);

    void enter() override;
    void exit() override;
    void overlayEnded(std::string_view name) override;

private:
    void recordOutcome(const GameOverParams& params);
    /// The stored character and mode, as the analytics name a run.
    [[nodiscard]] std::string runName() const;

    void addResults(const GameOverParams& params);
    [[nodiscard]] std::unique_ptr<engine::Group> newLifePanel();
    [[nodiscard]] std::unique_ptr<engine::Group> newScoreLine(const GameOverParams::Score& score,
                                                              int textStyle) const;
    void addNextOpponent(CharacterId opponent, const char* caption);
    void addHighScore(int highScore);
    void addButtons();

    void backButtonEvent() override { homeButtonEvent(); }
    void homeButtonEvent();
    void nextButtonEvent();
    void inventoryButtonEvent();
    void facebookButtonEvent();

    const int totalScore_ = gameState().totalScore();
    const bool victory_ = gameState().victory();
    const bool complete_ = gameState().complete();
    ZQLoadingBar* lifeBar_ = nullptr;
    PowerUpIndicator* powerUpHolder_ = nullptr;
};

} // namespace kelvane
