#pragma once

#include "engine/core/Lifetime.h"
#include "engine/services/GameNetwork.h"
#include "zqlibrary/foundation/ZQDB.h"
#include "zqlibrary/foundation/ZQDevices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zq {

struct ZQGameNetworkConfig {
    struct Achievement {
        std::string name;
        std::string text;
        int points = 0;
        std::optional<std::string> gamecenterID;
        std::optional<std::string> openfeintID;
    };

    struct Leaderboard {
        std::optional<std::string> gamecenterID;
        std::optional<std::string> openfeintID;
    };

    std::map<std::string, Achievement> achievements;
    std::map<std::string, Leaderboard> leaderboards;
    /// With it, OpenFeint serves the platforms that have no Game Center.
    std::optional<engine::GameNetwork::Credentials> openfeint;
};

/// Posts scores to the platform's leaderboards and unlocks its achievements. An unlock is recorded in
/// the table `achievements` first, and sent at every Game Center sign-in until the service confirms it.
class ZQGameNetwork {
public:
    /// Prepares the table and starts the service, if the platform has one.
    ZQGameNetwork(engine::GameNetwork& service, ZQDB& db, const ZQDevices& platform,
                  ZQGameNetworkConfig config);

    [[nodiscard]] const auto& getAchievArray() const { return config_.achievements; }
    /// Nothing for an achievement that the table does not hold.
    [[nodiscard]] std::optional<bool> isAchievUnlocked(const std::string& id) const;
    /// Ignores an id that is not configured. The callback comes when Game Center confirms the unlock.
    void unlockAchievement(const std::string& id, std::function<void()> callback = {});
    void showAchievements() { service_.showAchievements(); }

    /// Nothing is queued or retried. A key that is not configured stops the program.
    void postHighScore(const std::string& boardKey, int score);
    /// Game Center can show one board, with this week's scores. Otherwise all are shown.
    void showLeaderboard(const std::optional<std::string>& boardKey = {});

private:
    enum class Mode { none, gameCenter, openFeint };

    struct Flags {
        bool unlocked = false;
        bool sent = false;
    };

    void loadAchievements();
    void resendUnlocks();
    [[nodiscard]] std::optional<Flags> flagsOf(const std::string& id) const;

    engine::GameNetwork& service_;
    ZQDB& db_;
    ZQGameNetworkConfig config_;
    Mode mode_;
    engine::Subscription signIn_;
    engine::Lifetime lifetime_;
};

} // namespace zq
