#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zq {

using ZQAchievementValue = std::variant<double, bool, std::string>;

enum class ZQComparison {
    evalEqual,
    evalNotEqual,
    evalGreater,
    evalGreaterOrEqual,
    evalLower,
    evalLowerOrEqual
};

/// What the value of one event has to be, and how far it has come.
struct ZQAchievementCondition {
    ZQAchievementValue value;
    bool cumulative = false; ///< The sum of the values is compared, and not the last one.
    ZQComparison evalFunc = ZQComparison::evalGreaterOrEqual;
    bool persists = false; ///< Cleaning keeps the progress.

    double accumulatedValue = 0;
    bool completed = false; ///< By the last event, so it may fall back.

    /// A value of another kind than the target never meets it.
    void test(const ZQAchievementValue& eventValue);
};

/// By the name of their event.
using ZQAchievementConditions = std::map<std::string, ZQAchievementCondition, std::less<>>;
using ZQAchievementStages = std::vector<ZQAchievementConditions>;

/// An objective: conditions that must hold together, and stages that must hold one after the other.
struct ZQAchievement {
    /// Of the leaderboard service. With it, only an unlock there counts as done.
    std::optional<std::string> achievementID;
    int level = 0;
    std::optional<ZQAchievementConditions> conditions;
    std::optional<ZQAchievementStages> sequentialConditions;
    /// For whoever displays the achievement.
    std::map<std::string, ZQAchievementValue, std::less<>> info;
    std::optional<std::string> facebookURL;

    bool open = false; ///< It has been among the current achievements.
    bool completed = false;

    /// Tests the conditions on that event, and returns whether all conditions hold now.
    [[nodiscard]] bool takeEvent(std::string_view name, const ZQAchievementValue& value);
    /// Clears the progress of every condition that does not persist.
    void clean();
    /// The events that it has conditions on, each once.
    [[nodiscard]] std::vector<std::string> eventNames() const;
};

/// 100 when complete, and otherwise the share of the target that has accumulated, which is not capped.
[[nodiscard]] double getConditionCompletePercent(const ZQAchievementCondition& condition);
/// The mean over the conditions, or 0 without any.
[[nodiscard]] double getConditionsCompletePercent(const ZQAchievementConditions& conditions);
/// The mean over the stages, or 0 without any.
[[nodiscard]] double getSequentialConditionsCompletePercent(const ZQAchievementStages& stages);
/// The mean over the parts that it has, or 100 with neither.
[[nodiscard]] double getAchievementCompletePercent(const ZQAchievement& achievement);
/// The same, counting only the conditions that persist and the stages that have one.
[[nodiscard]] double getPersistAchievementCompletePercent(const ZQAchievement& achievement);

} // namespace zq
