/*
 * Judges events against the conditions of an achievement and works out how far it has come. An
 * event enters through `takeEvent`, which offers it by name to the plain conditions and to the
 * stages reached so far; a condition of that name updates its own progress in `test`. The
 * percentages are derived from that progress on demand, as means of means: conditions, then
 * stages, then the whole. Nothing here sets the achievement's own `completed`: `takeEvent` returns
 * its verdict and leaves the rest to the caller.
 */
#include "zqlibrary/economy/ZQAchievement.h"

#include "zqlibrary/economy/Numbers.h"

#include <algorithm>
#include <functional>
#include <set>

namespace zq {

namespace {

constexpr double kComplete = 100;

bool holds(ZQComparison comparison, const ZQAchievementValue& actual, const ZQAchievementValue& target)
{
    // Variants of different kinds compare by the position of their kind, so without this check a
    // bool event would count as greater than any number, and as not equal to it.
    if (actual.index() != target.index())
        return false;

    // Bools can only be equal or not; an ordering comparison with a bool target never holds.
    // Strings are ordered by their characters.
    const bool ordered = !std::holds_alternative<bool>(target);
    switch (comparison) {
    case ZQComparison::evalEqual:
        return actual == target;
    case ZQComparison::evalNotEqual:
        return actual != target;
    case ZQComparison::evalGreater:
        return ordered && actual > target;
    case ZQComparison::evalGreaterOrEqual:
        return ordered && actual >= target;
    case ZQComparison::evalLower:
        return ordered && actual < target;
    case ZQComparison::evalLowerOrEqual:
        return ordered && actual <= target;
    }
    return false;
}

/// Returns whether all of the conditions hold afterwards.
bool feed(ZQAchievementConditions& conditions, std::string_view name, const ZQAchievementValue& value)
{
    if (const auto condition = conditions.find(name); condition != conditions.end())
        condition->second.test(value);
    // The result covers the whole map, even if the event matched nothing in it. An empty map
    // holds.
    return std::ranges::all_of(conditions, [](const auto& entry) { return entry.second.completed; });
}

void clearProgress(ZQAchievementConditions& conditions)
{
    for (auto& [name, condition] : conditions) {
        if (!condition.persists) {
            condition.accumulatedValue = 0;
            condition.completed = false;
        }
    }
}

template <typename Achievement, typename Visitor>
void forEachConditionMap(Achievement& achievement, Visitor visit)
{
    if (achievement.conditions)
        visit(*achievement.conditions);
    if (achievement.sequentialConditions)
        std::ranges::for_each(*achievement.sequentialConditions, visit);
}

template <typename Range, typename Measure>
double meanOf(const Range& range, Measure measure)
{
    double sum = 0;
    for (const auto& element : range)
        sum += measure(element);
    // An empty range is settled before the division. The sum may overflow, as the percentages have
    // no cap, hence `keptFinite`.
    return range.empty() ? 0 : keptFinite(sum / static_cast<double>(range.size()));
}

} // namespace

void ZQAchievementCondition::test(const ZQAchievementValue& eventValue)
{
    if (!cumulative) {
        completed = holds(evalFunc, eventValue, value);
    } else if (const auto* amount = std::get_if<double>(&eventValue)) {
        // With a target of 10 and `evalGreaterOrEqual`, the amounts 4 and 6 give 4, which does not
        // hold, and then 10, which does.
        accumulatedValue = keptFinite(accumulatedValue + *amount);
        completed = holds(evalFunc, accumulatedValue, value);
    } else {
        // A cumulative condition cannot add a bool or a string. The sum stays, but the condition
        // is open until the next number is tested.
        completed = false;
    }
}

bool ZQAchievement::takeEvent(std::string_view name, const ZQAchievementValue& value)
{
    // Stored before the stages are fed, so that they see the event even when the plain conditions
    // do not hold.
    const bool plainPartHolds = !conditions || feed(*conditions, name, value);
    bool stagesHold = true;
    if (sequentialConditions) {
        // A stage is fed only while all stages before it hold, so one event may carry several
        // stages. Behind the first that does not hold, progress that does not persist is cleared:
        // if the first of three stages falls back, the second and third start again.
        for (auto& stage : *sequentialConditions) {
            if (stagesHold)
                stagesHold = feed(stage, name, value);
            else
                clearProgress(stage);
        }
    }
    return plainPartHolds && stagesHold;
}

void ZQAchievement::clean()
{
    forEachConditionMap(*this, clearProgress);
}

std::vector<std::string> ZQAchievement::eventNames() const
{
    // The set drops names that occur in several maps, so a caller that registers by name does so
    // once per event.
    std::set<std::string> names;
    forEachConditionMap(*this, [&names](const ZQAchievementConditions& map) {
        for (const auto& [name, condition] : map)
            names.insert(name);
    });
    return {names.begin(), names.end()};
}

double getConditionCompletePercent(const ZQAchievementCondition& condition)
{
    if (condition.completed)
        return kComplete;
    const auto* target = std::get_if<double>(&condition.value);
    // The check for a positive target also avoids a division by zero. 3 of 12 gives 25; 15 of 12
    // gives 125 if the comparison is one that does not hold there, such as `evalEqual`.
    return target && *target > 0 ? keptFinite(kComplete * condition.accumulatedValue / *target) : 0;
}

double getConditionsCompletePercent(const ZQAchievementConditions& conditions)
{
    return meanOf(conditions, [](const auto& entry) { return getConditionCompletePercent(entry.second); });
}

double getSequentialConditionsCompletePercent(const ZQAchievementStages& stages)
{
    return meanOf(stages, getConditionsCompletePercent);
}

double getAchievementCompletePercent(const ZQAchievement& achievement)
{
    std::vector<double> parts;
    if (achievement.conditions)
        parts.push_back(getConditionsCompletePercent(*achievement.conditions));
    if (achievement.sequentialConditions)
        parts.push_back(getSequentialConditionsCompletePercent(*achievement.sequentialConditions));
    // Both parts weigh the same, however many conditions they have: 50 for the conditions and 100
    // for the stages give 75.
    return parts.empty() ? kComplete : meanOf(parts, std::identity{});
}

double getPersistAchievementCompletePercent(const ZQAchievement& achievement)
{
    // A copy, because conditions are erased from it below.
    auto persisting = achievement;
    forEachConditionMap(persisting, [](ZQAchievementConditions& conditions) {
        std::erase_if(conditions, [](const auto& entry) { return !entry.second.persists; });
    });
    // A stage left without conditions would count as 0 and pull the mean down.
    if (persisting.sequentialConditions)
        std::erase_if(*persisting.sequentialConditions, [](const auto& stage) { return stage.empty(); });
    return getAchievementCompletePercent(persisting);
}

} // namespace zq
