#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The leaderboard and achievements service. It does nothing until it has been started in one of
/// its two ways, and never answers inside the call that asked it.
class GameNetwork {
public:
    using Listener = std::function<void(bool succeeded)>;

    /// How a service that is not the platform's own knows the game.
    struct Credentials {
        std::string productKey;
        std::string secret;
        std::string displayName;
        std::string appId;
    };

    struct Score {
        std::string leaderboard;
        int value = 0;
        std::string displayText; ///< Shown in place of the value, if there is one.
    };

    struct Unlock {
        std::string identifier;
        double percentComplete = 100;
        bool showsCompletionBanner = false;
    };

    enum class TimeScope { week, allTime };

    /// By default, all leaderboards with their best scores ever.
    struct LeaderboardView {
        std::optional<std::string> leaderboard;
        TimeScope timeScope = TimeScope::allTime;
    };

    virtual ~GameNetwork() = default;

    /// Starts the platform's own service. The listener hears whether the player is signed in,
    /// unless the handle is dropped first.
    virtual Subscription signIn(Listener listener) = 0;
    /// Starts a service that needs credentials.
    virtual void start(const Credentials& credentials) = 0;

    virtual void submitScore(const Score& score) = 0;
    /// The listener, which may be empty, hears whether the service has recorded the unlock.
    virtual void unlockAchievement(const Unlock& unlock, Listener listener) = 0;

    virtual void showLeaderboards(const LeaderboardView& view) = 0;
    virtual void showAchievements() = 0;
};

} // namespace engine
