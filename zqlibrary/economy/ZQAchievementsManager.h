#pragma once

#include "engine/core/EventBus.h"
#include "engine/host/System.h"
#include "zqlibrary/economy/ZQAchievement.h"
#include "zqlibrary/economy/ZQGameNetwork.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/foundation/ZQTableToFile.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct ZQAchievementsManagerConfig {
    /// How many achievements are open at once. Without it none ever opens.
    std::size_t achievementsBufferSize = 0;
    std::vector<ZQAchievement> achievements;
};

/// Shared, because a reset replaces the manager's achievements while others may still hold the old ones.
using ZQAchievementList = std::vector<std::shared_ptr<ZQAchievement>>;

/// On the global bus.
struct AchievementsEvent {
    enum class Phase { completed, levelup };

    Phase phase = Phase::completed;
    ZQAchievementList achievements; ///< Those that one event has completed.
};

/// Tracks achievements, which are grouped into levels. A few of the current level are open at a time
/// and take the events that the game posts. Progress is written to a file on every suspend and exit.
class ZQAchievementsManager {
public:
    static constexpr char kFileName[] = "ZQAchievementsManagerFile.json";
    static constexpr char kCurrentLevelKey[] = "ZQAchievementsManagerCurrentLevel";

    /// The open achievements, and the same by the names of the events that they take.
    struct Current {
        ZQAchievementList buffer;
        std::map<std::string, ZQAchievementList, std::less<>> index;
    };

    /// Reads the file, completes it from the configuration, cleans it and writes it back.
    ZQAchievementsManager(ZQTableToFile& store, ZQSettingsFile& settings, const ZQGameNetwork& gameNetwork,
                          ZQAnalytics& analytics, engine::EventBus& bus, engine::System& system,
                          const std::optional<ZQAchievementsManagerConfig>& config);
    ZQAchievementsManager(const ZQAchievementsManager&) = delete;
    ZQAchievementsManager& operator=(const ZQAchievementsManager&) = delete;
    ~ZQAchievementsManager();

    void postEvent(std::string_view name, const ZQAchievementValue& value);
    void forceCompleteAchievement(const std::shared_ptr<ZQAchievement>& achievement)
    {
        complete({achievement});
    }
    /// Clears the progress of every condition that does not persist.
    void clean();
    /// Goes back to the configured achievements and to level 0. The buffer is not rebuilt.
    void reset();

    int getCurrentLevel();
    void setCurrentLevel(int level) { settings_.write(kCurrentLevelKey, level); }
    /// Moves on if the current level has achievements and all are done. The buffer is not rebuilt.
    void updateLevel();

    [[nodiscard]] ZQAchievementList getAchievementsForLevel(int level) const;
    /// Builds the buffer on the first call, and again with `force`. Completed achievements stay till then.
    const Current& getCurrentAchievements(bool force = false);
    [[nodiscard]] ZQAchievementList getCurrentCompletedAchievements();
    void updateCurrentAchievements();

private:
    void load();
    void save();
    [[nodiscard]] bool isDone(const ZQAchievement& achievement) const;
    void complete(const ZQAchievementList& achievements);
    void record(std::string event, const ZQAchievement& achievement);

    ZQTableToFile& store_;
    ZQSettingsFile& settings_;
    const ZQGameNetwork& gameNetwork_;
    ZQAnalytics& analytics_;
    engine::EventBus& bus_;
    ZQAchievementsManagerConfig config_;
    /// The file's content. Achievements are written over it, so that keys unknown to them are kept.
    std::unique_ptr<nlohmann::json> saved_;
    ZQAchievementList achievements_;
    std::optional<Current> current_;
    engine::Subscription autosave_;
};

} // namespace zq
