// SPDX-License-Identifier: MIT
#include "iconlib/image_cache.hpp"

#include <gtest/gtest.h>

#include "iconlib/icn_fixtures.hpp"

namespace kelp::test {
namespace {

// Checks that the cache counts the users of each image under its file name and icon number, and
// that the memory budget gets everything back with the last release. Images are ten bytes of one
// fill value, so the first byte that CacheGet returns tells which entry was found. Each test
// declares the budget before the cache, so that it outlives it.
Block ImageOf(MemoryBudget& memory, std::uint8_t fill) {
    Block b(memory, 10);
    std::fill(b.data().begin(), b.data().end(), fill);
    return b;
}

TEST(ImageCache, CountsUsersAndFreesWithTheLast) {
    MemoryBudget memory;
    ImageCache cache(memory);
    cache.CacheAdd(18, ImageOf(memory, 1), "Kelp.ICN");
    EXPECT_TRUE(cache.CacheFind("Kelp.ICN", 18));
    EXPECT_FALSE(cache.CacheFind("KELP.ICN", 18));  // letter case counts in the key
    EXPECT_FALSE(cache.CacheFind("Kelp.ICN", 17));
    EXPECT_EQ(memory.inUse(), 10 + ImageCache::kRecordBytes);

    EXPECT_EQ(cache.CacheGet("Kelp.ICN", 18)[0], 1);
    // CacheAdd counts as the first user and CacheGet as the second; the CacheFind calls above
    // added none.
    EXPECT_EQ(cache.users("Kelp.ICN", 18), 2u);
    EXPECT_TRUE(cache.CacheGet("Kelp.ICN", 17).empty());

    cache.CacheRelease("Kelp.ICN", -18);  // never matches
    cache.CacheRelease("Other.ICN", 18);
    EXPECT_EQ(cache.users("Kelp.ICN", 18), 2u);
    cache.CacheRelease("Kelp.ICN", 18);
    EXPECT_EQ(cache.users("Kelp.ICN", 18), 1u);
    cache.CacheRelease("Kelp.ICN", 18);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(memory.inUse(), 0u);
}

TEST(ImageCache, NewestFirstAndNamesCutToTwentyCharacters) {
    MemoryBudget memory;
    ImageCache cache(memory);
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.ICN";
    cache.CacheAdd(1, ImageOf(memory, 1), longName);
    cache.CacheAdd(1, ImageOf(memory, 2), longName);  // same key again: the newest is found
    EXPECT_EQ(cache.CacheGet(longName.substr(0, 20), 1)[0], 2);
    // The newer entry has two users, from CacheAdd and CacheGet, so it takes two releases to
    // uncover the older one with fill 1.
    cache.CacheRelease(longName, 1);
    cache.CacheRelease(longName, 1);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.CacheGet(longName, 1)[0], 1);
}

TEST(ImageCache, NoRoomForARecordIsFatal) {
    MemoryBudget memory;
    // One byte short: the ten image bytes fit, the record after them does not.
    memory.setLimits(10 + ImageCache::kRecordBytes - 1, 1000);
    ImageCache cache(memory);
    EXPECT_EQ(FatalText([&] { cache.CacheAdd(1, ImageOf(memory, 0), "A.ICN"); }),
              "ERROR: Insufficient memory to continue");
    EXPECT_EQ(memory.inUse(), 0u);
}

}  // namespace
}  // namespace kelp::test
