/*
 * Keeps the current position and the lock flags as one JSON record under `key_`. Nothing is
 * cached: each getter reads the settings afresh, and each setter reads the record, edits a copy
 * and writes it back whole, so the other keys of the record survive.
 */
#include "zqlibrary/economy/ZQGameLevelsManager.h"

#include <nlohmann/json.hpp>

namespace zq {

using nlohmann::json;

namespace {

constexpr char kCurrentLevel[] = "currentLevel";
constexpr char kLevels[] = "levels";
constexpr char kLocked[] = "locked";

/// A copy of the saved record in which whatever is of the wrong kind counts as missing.
json editable(const json& saved)
{
    json record = saved.is_object() ? saved : json::object();
    // Indexing a missing key adds it as null, which is then replaced by an array.
    if (!record[kLevels].is_array())
        record[kLevels] = json::array();
    return record;
}

} // namespace

ZQLevelsRecord::ZQLevelsRecord(ZQSettingsFile& settings, std::string key, int initialLevel)
    : settings_{&settings}, key_{std::move(key)}, initialLevel_{initialLevel}
{
    // Puts the initial level into the record, unless a saved one wins.
    setCurrentLevel(currentLevel());
}

int ZQLevelsRecord::currentLevel() const
{
    return table::valueAt<int>(settings_->readJson(key_), kCurrentLevel).value_or(initialLevel_);
}

void ZQLevelsRecord::setCurrentLevel(int position)
{
    json record = editable(settings_->readJson(key_));
    record[kCurrentLevel] = position;
    settings_->writeJson(key_, record);
}

std::optional<bool> ZQLevelsRecord::isLocked(int position) const
{
    const auto& levels = table::at(settings_->readJson(key_), kLevels);
    if (!levels.is_array() || position < 1 || std::cmp_greater(position, levels.size()))
        return std::nullopt;
    return table::valueAt<bool>(levels[static_cast<std::size_t>(position - 1)], kLocked);
}

void ZQLevelsRecord::setLocked(int position, bool locked)
{
    json record = editable(settings_->readJson(key_));
    // Needs a position from 1. One past the end appends: with two entries, position 3 creates slot
    // 2.
    auto& entry = record[kLevels][static_cast<std::size_t>(position - 1)];
    if (!entry.is_object())
        entry = json::object();
    entry[kLocked] = locked;
    settings_->writeJson(key_, record);
}

} // namespace zq
