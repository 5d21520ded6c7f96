#pragma once

#include "game/Attributes.h"
#include "game/GameLevels.h"
#include "game/HighscoreManager.h"
#include "zqlibrary/economy/ZQCredits.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

/// What a power-up adds to the attributes of the player's character.
using BonusPoints = Attributes;

/// What a fight tells the run: once when it is built, so that leaving it counts as a defeat, and again
/// at its end.
struct FightReport {
    double lives = 0; ///< Of the player's character.
    double maxLives = 0;
    bool victory = false; ///< The fight has ended, and the player's character is not knocked out.
    double attackBonus = 0;
    double defenseBonus = 0;
    double criticalBonus = 0;
    std::optional<std::string> highScoreCategory;
};

/// A run: the chosen character climbing its ladder in the chosen mode. This holds what outlives a single
/// fight, prices a victory and applies the items. The choices themselves are in Choices.h.
class GameState {
public:
    using Levels = ZQGameLevelsManager<GameLevel>;

    /// Starts a run.
    GameState(ZQSettingsFile& settings, ZQCredits& credits, HighScoreManager& highScores);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// Starts a new run with the character that the settings hold. A power-up stays in use.
    void initGame();
    /// Takes over the player's life, adds to the total score and posts it.
    void saveGame(const FightReport& fight);

    /// Both are absent until the run's first fight.
    [[nodiscard]] std::optional<double> currentLife() const;
    [[nodiscard]] std::optional<double> totalLife() const;
    /// From 0 to 1: the share of its life with which the player's character starts the next fight.
    [[nodiscard]] double currentLifePercent() const;
    [[nodiscard]] int totalScore() const { return run_.totalScore; }
    /// The last fight was won.
    [[nodiscard]] bool victory() const { return run_.victory; }
    /// The last fight was won, and it was the last of the ladder.
    [[nodiscard]] bool complete() const { return run_.complete; }

    [[nodiscard]] Levels& levels() { return levels_; }
    [[nodiscard]] const Levels& levels() const { return levels_; }
    /// The fight of the ladder that the run has come to.
    [[nodiscard]] GameLevel level() const { return levels_.getLevel().value(); }

    /// What the current level is worth: 0 and nothing, unless the last fight was won.
    [[nodiscard]] int getScore() const;
    [[nodiscard]] std::optional<int> getCoins() const;

    /// Whether the item is in stock and would do any good.
    [[nodiscard]] bool canUseCredit(std::string_view credit) const;
    [[nodiscard]] bool isUsingCredit(std::string_view credit) const { return powerUpStatus_ == credit; }
    /// Spends one item or one continue, whatever the stock. Other credits are ignored.
    void useCredit(std::string_view credit);

    /// `kCreditCoffee` or `kCreditEnergyDrink`, while one is in use.
    [[nodiscard]] const std::optional<std::string>& powerUpStatus() const { return powerUpStatus_; }
    [[nodiscard]] BonusPoints getStatusPowerUp() const;
    void removePowerUps() { powerUpStatus_.reset(); }

private:
    struct Life {
        double current = 0;
        double total = 0;
    };

    struct Run {
        std::optional<Life> life;
        int totalScore = 0;
        bool victory = false;
        bool complete = false;
    };

    void usePowerUpCredit(std::string_view credit);
    void useLifeCredit(std::string_view credit, double share);
    void useContinueCredit();

    ZQSettingsFile& settings_;
    ZQCredits& credits_;
    HighScoreManager& highScores_;
    Run run_;
    Levels levels_;
    std::optional<std::string> powerUpStatus_;
};

} // namespace kelvane
