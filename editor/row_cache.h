// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RowCache: the rows of a long table that a grid has fetched, kept in fixed-size chunks of
// consecutive positions. A view asks for the rows it is about to show; missing chunks are fetched
// through a callback, and the chunks used longest ago are evicted beyond a fixed number, so the
// cache stays small however long the table is.

#include <algorithm>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace vocab::vocedit {

template <class Row>
class RowCache {
public:
    // CHUNKROWS rows per chunk, at most MAXCHUNKS chunks held at once. REQUIRES: both > 0.
    RowCache(int chunkRows, int maxChunks)
        : m_chunkRows(chunkRows)
        , m_maxChunks(maxChunks)
    {
    }

    // The row at POSITION when it is cached, else nullptr.
    const Row *find(std::int64_t position) const
    {
        if (position < 0)
            return nullptr;
        const std::int64_t first = chunkStart(position);
        for (const Chunk &chunk : m_chunks) {
            if (chunk.first == first) {
                const auto offset = static_cast<std::size_t>(position - first);
                return offset < chunk.rows.size() ? &chunk.rows[offset] : nullptr;
            }
        }
        return nullptr;
    }

    // Makes every position of FIRST..LAST (inclusive, clipped to 0..COUNT-1) cached. Each missing
    // chunk is read by FETCH(firstPosition, rowCount), which returns up to rowCount rows. The
    // chunks of this range become the most recently used; older ones beyond the limit go (the
    // range itself is kept whole even when it needs more chunks than the limit).
    // A throwing FETCH leaves the cache as it was before that chunk.
    template <class Fetch>
    void ensure(std::int64_t first, std::int64_t last, std::int64_t count, Fetch &&fetch)
    {
        first = std::max<std::int64_t>(first, 0);
        last = std::min(last, count - 1);
        if (first > last)
            return;
        const std::int64_t firstChunk = chunkStart(first);
        const std::int64_t lastChunk = chunkStart(last);
        int used = 0;
        for (std::int64_t start = lastChunk; start >= firstChunk; start -= m_chunkRows, ++used) {
            if (!touch(start)) {
                const int rows = static_cast<int>(std::min<std::int64_t>(m_chunkRows, count - start));
                m_chunks.push_front(Chunk{start, fetch(start, rows)});
            }
        }
        while (static_cast<int>(m_chunks.size()) > std::max(m_maxChunks, used))
            m_chunks.pop_back();
    }

    void clear() { m_chunks.clear(); }
    int chunkCount() const { return static_cast<int>(m_chunks.size()); }

private:
    struct Chunk {
        std::int64_t first;
        std::vector<Row> rows;
    };

    std::int64_t chunkStart(std::int64_t position) const { return position - position % m_chunkRows; }

    // Moves the chunk starting at FIRST to the front (most recently used); false when absent.
    bool touch(std::int64_t first)
    {
        for (auto it = m_chunks.begin(); it != m_chunks.end(); ++it) {
            if (it->first == first) {
                m_chunks.splice(m_chunks.begin(), m_chunks, it);
                return true;
            }
        }
        return false;
    }

    int m_chunkRows;
    int m_maxChunks;
    std::list<Chunk> m_chunks; // most recently used first
};

} // namespace vocab::vocedit
