/*
 * Exercises a cache of limited size and the owner that keeps such caches by identifier. Objects
 * leave in the order they came, a full cache answers false, and cleaning hands each remaining
 * object to a function before it is dropped.
 */
#include "zqlibrary/extras/ZQCache.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace zq {
namespace {

TEST(ZQCacheTest, GivesTheOldestFirstAndLeavesWhatItRefusesWithTheCaller)
{
    ZQCache<std::unique_ptr<char>> cache{2};
    EXPECT_TRUE(cache.addObjectToCache(std::make_unique<char>('a')));
    EXPECT_TRUE(cache.addObjectToCache(std::make_unique<char>('b')));
    auto third = std::make_unique<char>('c');
    EXPECT_FALSE(cache.addObjectToCache(std::move(third)));
    // A refused object must not be moved from, or the caller would lose it although the cache
    // never took it.
    EXPECT_TRUE(third);

    EXPECT_EQ(*cache.getObjectFromCache().value(), 'a');
    EXPECT_EQ(*cache.getObjectFromCache().value(), 'b');
    EXPECT_FALSE(cache.getObjectFromCache());
}

TEST(ZQCacheTest, AnIdentifierGetsACacheOfTenUnlessItIsGivenAnother)
{
    ZQCaches<int> owner;
    owner.cleanupCacheId("bats");
    EXPECT_TRUE(owner.caches().empty());
    EXPECT_FALSE(owner.getObjectFromCacheId("bats"));
    for (int bat = 1; bat <= 11; ++bat)
        EXPECT_EQ(owner.addObjectToCacheId("bats", bat), bat <= 10);

    // Replaces the cache along with the ten objects in it, which is why 12 comes out below and not
    // 1.
    owner.addCacheForId("bats", 1);
    EXPECT_TRUE(owner.addObjectToCacheId("bats", 12));
    EXPECT_FALSE(owner.addObjectToCacheId("bats", 13));
    EXPECT_EQ(owner.getObjectFromCacheId("bats"), 12);
}

TEST(ZQCacheTest, CleaningVisitsEachObjectOnceAndLeavesTheCachesUsable)
{
    ZQCaches<int> owner;
    std::vector<int> cleaned;
    const auto note = [&](int object) { cleaned.push_back(object); };
    owner.addObjectToCacheId("bats", 1);
    owner.addObjectToCacheId("rats", 2);
    owner.addObjectToCacheId("rats", 3);
    owner.addObjectToCacheId(7, 4);

    owner.cleanupCacheId("rats", note);
    EXPECT_THAT(cleaned, testing::ElementsAre(2, 3));
    owner.addObjectToCacheId("rats", 5);
    owner.cleanupAllCaches(note);
    // The second pass finds the caches empty, so no object is noted twice.
    owner.cleanupAllCaches(note);
    EXPECT_THAT(cleaned, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

} // namespace
} // namespace zq
