#pragma once

#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zq {

/// What a levels manager knows of a level. A game derives its own level record from this.
struct ZQLevel {
    std::optional<std::string> name;
    bool locked = false; ///< Until the settings hold a flag for its position.

    // Filled in by the manager. Positions count from 1.
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;
};

/// The current position and the lock flags of a list of levels. They live in one settings value, so
/// all who use the same key share them.
class ZQLevelsRecord {
public:
    ZQLevelsRecord(ZQSettingsFile& settings, std::string key, int initialLevel);

    [[nodiscard]] int currentLevel() const;
    void setCurrentLevel(int position);
    /// Nothing when no flag is saved for the position.
    [[nodiscard]] std::optional<bool> isLocked(int position) const;
    /// Saves a flag for an existing position, or for the one after the last.
    void setLocked(int position, bool locked);

private:
    ZQSettingsFile* settings_;
    std::string key_;
    int initialLevel_;
};

/// A list of levels, each locked or not, and the current one among them.
template <std::derived_from<ZQLevel> Level>
class ZQGameLevelsManager {
public:
    struct Options {
        std::string key = "ZQGameLevelsManager";
        int initialLevel = 1; ///< Unless the settings hold a current level.
        std::vector<Level> levels;
    };

    ZQGameLevelsManager(ZQSettingsFile& settings, Options options)
        : record_{settings, std::move(options.key), options.initialLevel}, levels_{std::move(options.levels)}
    {
        for (int position = 1; has(position); ++position) {
            auto& level = at(position);
            level.index = position;
            level.previousIndex = has(position - 1) ? std::optional{position - 1} : std::nullopt;
            level.nextIndex = has(position + 1) ? std::optional{position + 1} : std::nullopt;
            record_.setLocked(position, record_.isLocked(position).value_or(level.locked));
        }
    }

    [[nodiscard]] int currentLevel() const { return record_.currentLevel(); }
    /// Takes any position, also one without a level.
    void setLevel(int position) { record_.setCurrentLevel(position); }
    void setLevel(std::string_view name)
    {
        if (const auto position = levelIndexByName(name))
            setLevel(*position);
    }

    [[nodiscard]] std::optional<Level> getLevel() const { return getLevelForIndex(currentLevel()); }
    [[nodiscard]] std::optional<Level> getLevelForIndex(int position) const
    {
        if (!has(position))
            return std::nullopt;
        auto level = levels_[static_cast<std::size_t>(position - 1)];
        level.locked = isLocked(position);
        return level;
    }
    [[nodiscard]] std::optional<Level> getLevelForName(std::string_view name) const
    {
        return getLevelForIndex(levelIndexByName(name).value_or(0));
    }
    /// Of the last level with that name.
    [[nodiscard]] std::optional<int> levelIndexByName(std::string_view name) const
    {
        for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
            if (level->name == name)
                return level->index;
        return std::nullopt;
    }

    /// Both return whether they moved. A locked level is entered only with `unlock`, which unlocks it.
    bool goToNextLevel(bool unlock = false) { return step(+1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return step(-1, unlock); }

    void setLevelLockedByIndex(int position, bool locked)
    {
        if (record_.isLocked(position).has_value())
            record_.setLocked(position, locked);
    }
    void setLevelLockedByName(std::string_view name, bool locked)
    {
        setLevelLockedByIndex(levelIndexByName(name).value_or(0), locked);
    }

private:
    [[nodiscard]] bool has(long long position) const
    {
        return position >= 1 && position <= std::ssize(levels_);
    }
    [[nodiscard]] Level& at(int position) { return levels_[static_cast<std::size_t>(position - 1)]; }
    [[nodiscard]] bool isLocked(int position) const { return record_.isLocked(position).value_or(false); }

    bool step(int direction, bool unlock)
    {
        // The saved position may be any `int`.
        if (!has(static_cast<long long>(currentLevel()) + direction))
            return false;
        const int target = currentLevel() + direction;
        if (isLocked(target) && !unlock)
            return false;
        record_.setLocked(target, false);
        setLevel(target);
        return true;
    }

    ZQLevelsRecord record_;
    std::vector<Level> levels_;
};

} // namespace zq
