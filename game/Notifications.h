#pragma once

#include "game/Constants.h"

#include <optional>
#include <string_view>

/// What the fight, its HUD and its overlays tell each other through `ZQNotification`. The bus tells
/// them apart by their types; each also carries the name under which the game's vocabulary lists it.
namespace kelvane {

struct PauseNotification {
    static constexpr std::string_view name = kPauseNotification;
};
struct ResumeNotification {
    static constexpr std::string_view name = kResumeNotification;
};
/// Starts the fight over.
struct RestartNotification {
    static constexpr std::string_view name = kRestartNotification;
};
/// The player leaves the fight from the pause overlay.
struct ExitGameNotification {
    static constexpr std::string_view name = kExitGameNotification;
};
/// A purchase is about to interrupt the fight.
struct WillBuyIAPInGame {
    static constexpr std::string_view name = kWillBuyIAPInGame;
};

/// The answer of the continue overlay.
struct ContinueNotification {
    static constexpr std::string_view name = kContinueNotification;
    bool continue_ = false; ///< A continue was bought before the countdown ran out.
};

/// The fight has ended.
struct GameOverNotification {
    static constexpr std::string_view name = kGameOverNotification;
    int score = 0;
    int highScore = 0;
    int attackBonus = 0;
    int defenseBonus = 0;
    int criticalBonus = 0;
    std::optional<int> coins; ///< Absent after a defeat.
};

} // namespace kelvane
