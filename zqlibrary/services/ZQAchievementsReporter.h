#pragma once

#include "engine/core/EventBus.h"
#include "zqlibrary/economy/ZQAchievement.h"
#include "zqlibrary/economy/ZQGameNetwork.h"
#include "zqlibrary/services/ZQFB.h"

namespace zq {

/// Passes completed achievements on to the leaderboard service and, for a player who has logged in,
/// to the social network.
class ZQAchievementsReporter {
public:
    /// Runs `init`.
    ZQAchievementsReporter(engine::EventBus& bus, ZQGameNetwork& gameNetwork, ZQFB& fb);
    ZQAchievementsReporter(const ZQAchievementsReporter&) = delete;
    ZQAchievementsReporter& operator=(const ZQAchievementsReporter&) = delete;

    void init();
    void shutdown() { listening_.reset(); }

private:
    void report(const ZQAchievement& achievement);

    engine::EventBus& bus_;
    ZQGameNetwork& gameNetwork_;
    ZQFB& fb_;
    engine::Subscription listening_;
};

} // namespace zq
