/*
 * Exercises a fixed-capacity cache that drops its least recently used entry when an insert would
 * exceed the capacity. Find and a repeated Insert both count as use, and eviction or Clear
 * destroys the stored value.
 */
#include "platform/render/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

using Cache = Engine::LruCache<std::string, int>;

TEST(LruCacheTest, EvictsTheLeastRecentlyUsed) {
    Cache cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    cache.Insert("c", 3);
    ASSERT_NE(cache.Find(std::string_view("a")), nullptr);  // a is now the newest
    cache.Insert("d", 4);                                   // so b goes
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.Find(std::string_view("b")), nullptr);
    for (auto [key, value] : {std::pair{"a", 1}, {"c", 3}, {"d", 4}}) {
        int* found = cache.Find(std::string_view(key));
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, value);
    }
}

TEST(LruCacheTest, ReinsertingReplacesAndRefreshes) {
    Cache cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // The key exists, so this overwrites its value and renews it without evicting anything.
    cache.Insert("a", 10);
    cache.Insert("c", 3);  // b is the oldest now
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(*cache.Find(std::string("a")), 10);
    EXPECT_EQ(cache.Find(std::string("b")), nullptr);
}

TEST(LruCacheTest, EvictedAndClearedValuesAreReleased) {
    auto tracked = std::make_shared<int>(7);
    std::weak_ptr<int> watch = tracked;
    Engine::LruCache<int, std::shared_ptr<int>> cache(1);
    // Moving hands over the only strong reference, so watch expires as soon as the cache lets go
    // of the value.
    cache.Insert(1, std::move(tracked));
    cache.Insert(2, std::make_shared<int>(8));
    EXPECT_TRUE(watch.expired());
    std::weak_ptr<int> second = *cache.Find(2);
    cache.Clear();
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
