#pragma once

#include "engine/core/EventBus.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <map>
#include <optional>
#include <string>

namespace zq {

class ZQPlayerLevelManager;

/// On the global bus.
struct PlayerLevelEvent {
    enum class Phase { levelIncrease, experienceIncrease };

    Phase phase = Phase::experienceIncrease;
    const ZQPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    std::optional<double> experienceToLevelUp;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
};

/// Each gap between two thresholds is the one before it times `base`.
struct ZQGeometricProgression {
    double base = 1.32;
};

struct ZQPlayerLevelOptions {
    std::string key = "ZQPlayerLevelManager";
    int initialLevel = 1;
    int minLevel = 0;
    std::optional<int> maxLevel; ///< Unbounded when absent, here and in the settings.
    double initialExperience = 0;
    double initialExperienceToLevelUp = 1500;
    ZQGeometricProgression experienceProgression;
};

/// The player's level and experience. The level rises whenever the experience total reaches the next
/// threshold. Both are kept in one settings value, which wins over the options once it exists.
class ZQPlayerLevelManager {
public:
    using Options = ZQPlayerLevelOptions;

    /// No level lies further from 0, so that no saved number can make the climb endless.
    static constexpr int kLevelLimit = 10'000;

    ZQPlayerLevelManager(ZQSettingsFile& settings, engine::EventBus& bus, Options options = {});
    ZQPlayerLevelManager(const ZQPlayerLevelManager&) = delete;
    ZQPlayerLevelManager& operator=(const ZQPlayerLevelManager&) = delete;

    [[nodiscard]] int getLevel() const { return currentLevel_; }
    /// Ignores a level out of bounds, and announces nothing.
    void setLevel(int level);
    /// Goes to the threshold of the next level, if that is within bounds.
    void increaseLevel();

    /// The experience total that reaches the level. Those below the initial level have none.
    std::optional<double> getExperienceForLevel(int level);
    /// The same. Where the stepping starts makes no difference to the answer.
    std::optional<double> calculateExperienceForLevel(int level) { return getExperienceForLevel(level); }
    std::optional<double> getExperienceToLevelUp() { return getExperienceForLevel(currentLevel_ + 1); }
    /// Between the current level's threshold and the next.
    [[nodiscard]] double getExperienceDeltaToLevelUp() const { return experienceDeltaToLevelUp_; }

    [[nodiscard]] double getCurrentExperience() const { return currentExperience_; }
    /// Gained since the current level was reached.
    [[nodiscard]] double getExperienceDelta() const { return currentExperienceDelta_; }
    /// Raises the level once for each threshold passed. At `maxLevel` the total alone goes on rising.
    void setCurrentExperience(double total);
    /// Ignores a negative amount.
    void increaseExperience(double amount);

    void dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase);
    void dispatchLevelUpEvent() { dispatchLevelManagerEvent(PlayerLevelEvent::Phase::levelIncrease); }
    void dispatchExperienceChangedEvent()
    {
        dispatchLevelManagerEvent(PlayerLevelEvent::Phase::experienceIncrease);
    }

private:
    void load();
    void save();
    [[nodiscard]] bool isWithinBounds(int level) const;
    [[nodiscard]] std::optional<double> threshold(int level);
    void enterNextLevel();

    ZQSettingsFile& settings_;
    engine::EventBus& bus_;
    Options rules_;
    int currentLevel_ = 0;
    double currentExperience_ = 0;
    double currentExperienceDelta_ = 0;
    double experienceDeltaToLevelUp_ = 0;
    std::map<int, double> experienceForLevel_;
};

} // namespace zq
