// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/row_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace vocab::vocedit {
namespace {

// Rows are their own positions, so a cached row tells where it was read from.
struct CountingFetch {
    // The arguments of each call in order, so a test sees which chunks were read and how many rows
    // were asked for.
    std::vector<std::pair<std::int64_t, int>> calls;
    std::vector<std::int64_t> operator()(std::int64_t first, int count)
    {
        calls.emplace_back(first, count);
        std::vector<std::int64_t> rows;
        rows.reserve(count);
        for (int i = 0; i < count; ++i)
            rows.push_back(first + i);
        return rows;
    }
};

TEST(RowCacheTest, FetchesWholeChunksAroundTheRangeOnce)
{
    RowCache<std::int64_t> cache(10, 4);
    CountingFetch fetch;
    // Both ends round down to a chunk start, 15 to 10 and 24 to 20, and ensure() works from the
    // last chunk back, so 20 is read before 10.
    cache.ensure(15, 24, 1000, std::ref(fetch));
    EXPECT_EQ(fetch.calls, (std::vector<std::pair<std::int64_t, int>>{{20, 10}, {10, 10}}));
    for (std::int64_t p = 10; p < 30; ++p) {
        ASSERT_NE(cache.find(p), nullptr) << p;
        EXPECT_EQ(*cache.find(p), p);
    }
    EXPECT_EQ(cache.find(9), nullptr);
    EXPECT_EQ(cache.find(30), nullptr);

    // 12..28 falls in the same two chunks, so no further read is recorded.
    cache.ensure(12, 28, 1000, std::ref(fetch));
    EXPECT_EQ(fetch.calls.size(), 2u);
}

TEST(RowCacheTest, ClipsToTheTableAndShortensTheLastChunk)
{
    struct Case {
        std::int64_t first, last, count;
        std::vector<std::pair<std::int64_t, int>> calls;
    };
    // With 25 rows, 18..40 is clipped to 18..24 and the chunk at 20 asks for min(10, 25 - 20) = 5
    // rows. An empty table, or a range past the end, leaves first above last after clipping and
    // reads nothing.
    const std::vector<Case> cases = {
        {-5, 3, 25, {{0, 10}}},
        {18, 40, 25, {{20, 5}, {10, 10}}},
        {0, 5, 0, {}},
        {30, 35, 25, {}},
    };
    for (const Case &c : cases) {
        RowCache<std::int64_t> cache(10, 4);
        CountingFetch fetch;
        cache.ensure(c.first, c.last, c.count, std::ref(fetch));
        EXPECT_EQ(fetch.calls, c.calls) << c.first << ".." << c.last << " of " << c.count;
    }
}

TEST(RowCacheTest, EvictsTheChunksUsedLongestAgo)
{
    RowCache<std::int64_t> cache(10, 2);
    CountingFetch fetch;
    cache.ensure(0, 0, 100, std::ref(fetch));
    cache.ensure(10, 10, 100, std::ref(fetch));
    cache.ensure(0, 0, 100, std::ref(fetch)); // chunk 0 is now the most recent
    // The list now runs 20, 0, 10 from the front; three chunks exceed the limit of two, so 10 goes
    // from the back.
    cache.ensure(20, 20, 100, std::ref(fetch));
    EXPECT_EQ(cache.chunkCount(), 2);
    EXPECT_NE(cache.find(0), nullptr);
    EXPECT_EQ(cache.find(10), nullptr);
    EXPECT_NE(cache.find(20), nullptr);
}

TEST(RowCacheTest, KeepsARangeWiderThanTheLimitWhole)
{
    RowCache<std::int64_t> cache(10, 1);
    CountingFetch fetch;
    // The range needs the chunks at 30, 20, 10 and 0. Trimming stops at max(1, 4), so all four
    // stay.
    cache.ensure(0, 35, 100, std::ref(fetch));
    EXPECT_EQ(cache.chunkCount(), 4);
    EXPECT_NE(cache.find(0), nullptr);
    EXPECT_NE(cache.find(35), nullptr);
}

TEST(RowCacheTest, AFailedFetchAddsNothingAndClearForgetsAll)
{
    RowCache<std::int64_t> cache(10, 4);
    CountingFetch fetch;
    cache.ensure(0, 9, 100, std::ref(fetch));
    // The fetch runs while the new chunk is still being built, before push_front, so the exception
    // leaves the list with chunk 0 alone.
    EXPECT_THROW(
        cache.ensure(50, 59, 100,
                     [](std::int64_t, int) -> std::vector<std::int64_t> { throw std::runtime_error("store gone"); }),
        std::runtime_error);
    EXPECT_EQ(cache.find(50), nullptr);
    EXPECT_NE(cache.find(5), nullptr);
    cache.clear();
    EXPECT_EQ(cache.find(5), nullptr);
    EXPECT_EQ(cache.chunkCount(), 0);
}

} // namespace
} // namespace vocab::vocedit
