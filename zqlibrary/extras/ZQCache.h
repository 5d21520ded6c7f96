#pragma once

#include "zqlibrary/foundation/ZQKey.h"

#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace zq {

/// Keeps a limited number of objects for reuse, and gives the oldest back first.
template <typename Object>
class ZQCache {
public:
    static constexpr std::size_t kDefaultSize = 10;

    using Cleanup = std::function<void(Object&)>;

    explicit ZQCache(std::size_t size = kDefaultSize) : size_{size} {}

    /// How many objects it can hold.
    [[nodiscard]] std::size_t size() const { return size_; }
    /// The oldest first.
    [[nodiscard]] const std::deque<Object>& objects() const { return objects_; }

    /// A full cache returns false, and does not move from the object: it is still the caller's.
    template <std::convertible_to<Object> Given>
    bool addObjectToCache(Given&& object)
    {
        if (objects_.size() >= size_)
            return false;
        objects_.push_back(std::forward<Given>(object));
        return true;
    }

    [[nodiscard]] std::optional<Object> getObjectFromCache()
    {
        if (objects_.empty())
            return std::nullopt;
        std::optional<Object> oldest{std::move(objects_.front())};
        objects_.pop_front();
        return oldest;
    }

    /// Empties the cache, and hands each object to `cleanup`, the oldest first.
    void cleanupCache(const Cleanup& cleanup = {})
    {
        auto leaving = std::exchange(objects_, {});
        if (cleanup)
            for (auto& object : leaving)
                cleanup(object);
    }

private:
    std::size_t size_;
    std::deque<Object> objects_;
};

/// The caches of one owner, which keeps this as a member. An identifier gets a cache of the default
/// size when it is first used.
///
///     ZQCaches<std::unique_ptr<Enemy>> caches;
///     caches.addObjectToCacheId("bat", std::move(bat));
///     auto recycled = caches.getObjectFromCacheId("bat");
template <typename Object>
class ZQCaches {
public:
    using Cache = ZQCache<Object>;
    using Cleanup = typename Cache::Cleanup;

    [[nodiscard]] const std::map<ZQKey, Cache>& caches() const { return caches_; }

    /// Replaces the cache that the identifier had.
    Cache& addCacheForId(const ZQKey& id, std::size_t size = Cache::kDefaultSize)
    {
        return getCacheForId(id) = Cache{size};
    }
    Cache& getCacheForId(const ZQKey& id) { return caches_.try_emplace(id).first->second; }

    template <std::convertible_to<Object> Given>
    bool addObjectToCacheId(const ZQKey& id, Given&& object)
    {
        return getCacheForId(id).addObjectToCache(std::forward<Given>(object));
    }
    [[nodiscard]] std::optional<Object> getObjectFromCacheId(const ZQKey& id)
    {
        return getCacheForId(id).getObjectFromCache();
    }

    /// Makes no cache for an identifier that has none.
    void cleanupCacheId(const ZQKey& id, const Cleanup& cleanup = {})
    {
        if (const auto found = caches_.find(id); found != caches_.end())
            found->second.cleanupCache(cleanup);
    }
    void cleanupAllCaches(const Cleanup& cleanup = {})
    {
        for (auto& [id, cache] : caches_)
            cache.cleanupCache(cleanup);
    }

private:
    std::map<ZQKey, Cache> caches_;
};

} // namespace zq
