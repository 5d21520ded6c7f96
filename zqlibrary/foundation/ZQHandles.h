#pragma once

#include "zqlibrary/foundation/ZQKey.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zq {

/// The handles of timers or tweens that someone looks after, each under a key. Those that are no
/// longer `isAlive` drop out. It hands out copies, so acting on them may change or destroy it.
template <typename Handle, bool (Handle::*isAlive)() const>
class ZQHandles {
public:
    /// Several handles may share a key.
    void add(ZQKey key, Handle handle)
    {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.isLive(); });
        entries_.push_back({std::move(key), std::move(handle)});
    }

    /// Adds under the first free number, and returns that.
    int add(Handle handle)
    {
        int number = 1;
        while (!under(number).empty())
            ++number;
        add(number, std::move(handle));
        return number;
    }

    [[nodiscard]] std::vector<Handle> under(const ZQKey& key) const
    {
        std::vector<Handle> handles;
        for (const auto& entry : entries_)
            if (entry.key == key && entry.isLive())
                handles.push_back(entry.handle);
        return handles;
    }

    /// Oldest first.
    [[nodiscard]] std::vector<Handle> all() const
    {
        std::vector<Handle> handles;
        handles.reserve(entries_.size());
        for (const auto& entry : entries_)
            handles.push_back(entry.handle);
        return handles;
    }

    /// The keys of the handles that meet a condition, oldest first.
    template <typename Condition>
    [[nodiscard]] std::vector<ZQKey> keysWhere(Condition condition) const
    {
        std::vector<ZQKey> keys;
        for (const auto& entry : entries_)
            if (entry.isLive() && condition(entry.handle))
                keys.push_back(entry.key);
        return keys;
    }

private:
    struct Entry {
        ZQKey key;
        Handle handle;

        [[nodiscard]] bool isLive() const { return (handle.*isAlive)(); }
    };

    std::vector<Entry> entries_;
};

/// Whether a timer or tween is within the reach of its module's "cancel all".
enum class ZQTracking { tracked, untracked };

} // namespace zq
