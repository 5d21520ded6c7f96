/*
 * Tracks the player's level and experience against a table of thresholds and saves all of it as
 * one JSON record. `load` lays two neighbouring thresholds as a seed; `threshold` derives the
 * higher ones from them on demand and keeps them in `experienceForLevel_`. A new experience total
 * climbs one level at a time through `enterNextLevel`, with an event for each, and is then stored,
 * saved and announced. Listeners may change the experience during a level event, and the climb
 * takes that into account.
 */
#include "zqlibrary/economy/ZQPlayerLevelManager.h"

#include "zqlibrary/economy/Numbers.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace zq {

using nlohmann::json;

namespace {

// The limit applies on both sides of 0. It also keeps sums such as `currentLevel_ + 1` far from
// overflow.
bool isLevel(int level)
{
    return level >= -ZQPlayerLevelManager::kLevelLimit && level <= ZQPlayerLevelManager::kLevelLimit;
}

// A saved level beyond the limit counts as missing, so the caller's fallback applies.
std::optional<int> levelAt(const json& record, std::string_view key)
{
    const auto level = table::valueAt<int>(record, key);
    return level && isLevel(*level) ? level : std::nullopt;
}

std::map<int, double> readThresholds(const json& saved)
{
    std::map<int, double> thresholds;
    if (!saved.is_object())
        return thresholds;
    for (const auto& [key, value] : saved.items()) {
        int level = 0;
        const auto* const end = key.data() + key.size();
        const auto parsed = std::from_chars(key.data(), end, level);
        // The whole key must be a number: "12" is taken, while "12a" is skipped because parsing
        // stops before its end.
        if (const auto total = table::as<double>(value);
            total && parsed.ec == std::errc{} && parsed.ptr == end)
            thresholds[level] = *total;
    }
    return thresholds;
}

} // namespace

ZQPlayerLevelManager::ZQPlayerLevelManager(ZQSettingsFile& settings, engine::EventBus& bus, Options options)
    : settings_{settings}, bus_{bus}, rules_{std::move(options)}
{
    // Loading must come first, as `save` would otherwise overwrite the record with the members'
    // start values. Saving then completes the record with the options in use.
    load();
    save();
}

void ZQPlayerLevelManager::setLevel(int level)
{
    if (!isWithinBounds(level))
        return;
    currentLevel_ = level;
    save();
}

void ZQPlayerLevelManager::increaseLevel()
{
    // Stops at the upper bound without saving or announcing anything.
    if (!isWithinBounds(currentLevel_ + 1))
        return;
    enterNextLevel();
    save();
    dispatchLevelUpEvent();
}

std::optional<double> ZQPlayerLevelManager::getExperienceForLevel(int level)
{
    // A lookup may add thresholds to the table. Comparing its size avoids a write when nothing was
    // added.
    const auto known = experienceForLevel_.size();
    const auto total = threshold(level);
    if (experienceForLevel_.size() != known)
        save();
    return total;
}

void ZQPlayerLevelManager::setCurrentExperience(double total)
{
    total = keptFinite(total);
    // A level below the initial one has no threshold, so `initialExperience` stands in for it.
    // With the default options, a total of 4000 passes 1500 for level 2 and 3480 for level 3, but
    // not 6093.6 for level 4.
    while (isWithinBounds(currentLevel_ + 1) &&
           total >= threshold(currentLevel_ + 1).value_or(rules_.initialExperience)) {
        enterNextLevel();
        // What a listener gives as a reward for the level comes on top.
        const double reached = currentExperience_;
        dispatchLevelUpEvent();
        // With a total of 1600, level 2 is entered at 1500. If a listener then adds 100, the
        // current experience is 1600 and the total becomes 1700.
        total = keptFinite(total + (currentExperience_ - reached));
    }
    // Adds the difference, since a listener's reward may already be in the delta. A total lower
    // than before reduces the delta, but the level never falls.
    currentExperienceDelta_ = keptFinite(currentExperienceDelta_ + (total - currentExperience_));
    currentExperience_ = total;
    save();
    dispatchExperienceChangedEvent();
}

void ZQPlayerLevelManager::increaseExperience(double amount)
{
    // The comparison is false for NaN too, so that is ignored as well.
    if (amount >= 0)
        setCurrentExperience(currentExperience_ + amount);
}

void ZQPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase)
{
    bus_.dispatch(PlayerLevelEvent{.phase = phase,
                                   .target = this,
                                   .currentLevel = currentLevel_,
                                   .currentExperience = currentExperience_,
                                   .experienceToLevelUp = getExperienceToLevelUp(),
                                   .currentExperienceDelta = currentExperienceDelta_,
                                   .experienceDeltaToLevelUp = experienceDeltaToLevelUp_});
}

void ZQPlayerLevelManager::load()
{
    const auto& saved = settings_.readJson(rules_.key);
    const auto number = [&saved](std::string_view key, double fallback) {
        return table::valueAt<double>(saved, key).value_or(fallback);
    };

    rules_.initialLevel = levelAt(saved, "initialLevel").value_or(rules_.initialLevel);
    rules_.minLevel = table::valueAt<int>(saved, "minLevel").value_or(rules_.minLevel);
    // A record without a maximum means unbounded, even if the options give one. The option counts
    // only while no record exists.
    if (saved.is_object())
        rules_.maxLevel = table::valueAt<int>(saved, "maxLevel");
    rules_.initialExperience = number("initialExperience", rules_.initialExperience);
    rules_.initialExperienceToLevelUp =
        number("initialExperienceToLevelUp", rules_.initialExperienceToLevelUp);
    // A reference into `rules_`, so the assignment below changes the rule itself.
    auto& base = rules_.experienceProgression.base;
    base = table::valueAt<double>(table::at(table::at(saved, "experienceProgression"), "params"), "base")
               .value_or(base);

    currentLevel_ = levelAt(saved, "currentLevel").value_or(rules_.initialLevel);
    currentExperience_ = number("currentExperience", rules_.initialExperience);
    currentExperienceDelta_ = number("currentExperienceDelta", 0);
    experienceDeltaToLevelUp_ = number(
        "experienceDeltaToLevelUp", keptFinite(rules_.initialExperienceToLevelUp - rules_.initialExperience));

    experienceForLevel_ = readThresholds(table::at(saved, "experienceForLevel"));
    // Saved thresholds win over these two. Both entries must exist, because the backward search in
    // `threshold` relies on finding them.
    experienceForLevel_.try_emplace(rules_.initialLevel, rules_.initialExperience);
    experienceForLevel_.try_emplace(rules_.initialLevel + 1, rules_.initialExperienceToLevelUp);
}

void ZQPlayerLevelManager::save()
{
    auto thresholds = json::object();
    for (const auto& [level, total] : experienceForLevel_)
        thresholds[std::to_string(level)] = savedNumber(total);

    // As a patch, so that unknown keys stay.
    json record = settings_.readJson(rules_.key);
    // The merge reaches into nested objects, and turns a record that is no object into one.
    record.merge_patch({
        {"initialLevel", rules_.initialLevel},
        {"currentLevel", currentLevel_},
        {"minLevel", rules_.minLevel},
        {"initialExperience", savedNumber(rules_.initialExperience)},
        {"currentExperience", savedNumber(currentExperience_)},
        {"initialExperienceToLevelUp", savedNumber(rules_.initialExperienceToLevelUp)},
        {"currentExperienceDelta", savedNumber(currentExperienceDelta_)},
        {"experienceDeltaToLevelUp", savedNumber(experienceDeltaToLevelUp_)},
        {"experienceProgression",
         {{"type", "kGeometricProgression"}, {"params", {{"base", rules_.experienceProgression.base}}}}},
        {"experienceForLevel", thresholds},
    });
    if (rules_.maxLevel)
        record["maxLevel"] = *rules_.maxLevel;
    settings_.writeJson(rules_.key, record);
}

bool ZQPlayerLevelManager::isWithinBounds(int level) const
{
    // Without a maximum the level is compared with itself, which always passes.
    return isLevel(level) && level >= rules_.minLevel && level <= rules_.maxLevel.value_or(level);
}

std::optional<double> ZQPlayerLevelManager::threshold(int level)
{
    // The highest level still has a threshold to look up to.
    if (level < rules_.initialLevel || level > kLevelLimit + 1)
        return std::nullopt;

    auto& known = experienceForLevel_;
    if (!known.contains(level)) {
        int first = level;
        // Steps down to the lowest gap that has two known thresholds right below it. The seed from
        // `load` ends this at `initialLevel + 2` at the latest.
        while (!known.contains(first - 1) || !known.contains(first - 2))
            --first;
        for (int next = first; next <= level; ++next) {
            // With 0 and 1500 known and a base of 1.32, the gap of 1500 gives 1500 + 1980 = 3480
            // for level 3. Thresholds already in the table are left as they are.
            const double gap = keptFinite(known[next - 1] - known[next - 2]);
            known.try_emplace(next, keptFinite(known[next - 1] + gap * rules_.experienceProgression.base));
        }
    }
    return known[level];
}

void ZQPlayerLevelManager::enterNextLevel()
{
    // The level rises first, as both lookups below refer to the new one. Entering level 2 with the
    // default options sets the experience to 1500 and the distance to the next level to 1980. If
    // the next level has no threshold, the distance is 0.
    ++currentLevel_;
    currentExperience_ = threshold(currentLevel_).value_or(rules_.initialExperience);
    currentExperienceDelta_ = 0;
    experienceDeltaToLevelUp_ =
        keptFinite(threshold(currentLevel_ + 1).value_or(currentExperience_) - currentExperience_);
}

} // namespace zq
