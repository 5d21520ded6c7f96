#pragma once

#include <optional>

/// What the fight, its HUD and its overlays tell each other through `ZQNotification`.
namespace kelvane {

struct PauseNotification {};
struct ResumeNotification {};
/// Starts the fight over.
struct RestartNotification {};
/// The player leaves the fight from the pause overlay.
struct ExitGameNotification {};
/// A purchase is about to interrupt the fight.
struct WillBuyIAPInGame {};

/// The answer of the continue overlay.
struct ContinueNotification {
    bool continue_ = false; ///< A continue was bought before the countdown ran out.
};

/// The fight has ended.
struct GameOverNotification {
    int score = 0;
    int highScore = 0;
    int attackBonus = 0;
    int defenseBonus = 0;
    int criticalBonus = 0;
    std::optional<int> coins; ///< Absent after a defeat.
};

inline constexpr PauseNotification kPauseNotification;
inline constexpr ResumeNotification kResumeNotification;
inline constexpr RestartNotification kRestartNotification;
inline constexpr ExitGameNotification kExitGameNotification;
inline constexpr WillBuyIAPInGame kWillBuyIAPInGame;

} // namespace kelvane
