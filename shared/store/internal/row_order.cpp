// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/row_order.h"

#include <cstdlib>
#include <limits>

namespace vocab::store {

namespace {

// A neighbour this close is reached by seeking from it; farther ones by counting from an end.
constexpr std::int64_t kSeekReach = 512;
// Rows read lately that the reader keeps as starting points.
constexpr size_t kAnchorsKept = 64;

} // namespace

RowOrder::~RowOrder() = default;

void RowOrder::remember(std::int64_t position, const Row &row) const
{
    if (m_anchors.size() >= kAnchorsKept)
        m_anchors.clear();
    m_anchors[position] = row;
}

std::optional<std::vector<std::int64_t>> RowOrder::positionsHolding(const WordSearch &, const std::vector<size_t> &,
                                                                    std::size_t) const
{
    return std::nullopt;
}

void RowOrder::forget() const
{
    m_anchors.clear();
}

std::optional<Row> RowOrder::at(std::int64_t position) const
{
    if (position < 0)
        return std::nullopt;
    if (auto found = m_anchors.find(position); found != m_anchors.end())
        return found->second;

    // The nearest row read lately, on either side.
    auto above = m_anchors.lower_bound(position);
    const Row *nearest = nullptr;
    std::int64_t nearestPosition = 0;
    if (above != m_anchors.end()) {
        nearest = &above->second;
        nearestPosition = above->first;
    }
    if (above != m_anchors.begin()) {
        auto below = std::prev(above);
        if (!nearest || position - below->first < nearestPosition - position) {
            nearest = &below->second;
            nearestPosition = below->first;
        }
    }

    std::optional<Row> row;
    if (nearest && std::llabs(nearestPosition - position) <= kSeekReach) {
        const auto distance = int(std::llabs(nearestPosition - position));
        std::vector<Row> rows = after(*nearest, distance, position > nearestPosition);
        if (int(rows.size()) < distance || rows.empty())
            return std::nullopt;
        row = std::move(rows.back());
    } else {
        row = counted(position);
    }
    if (row)
        remember(position, *row);
    return row;
}

std::optional<Row> RowOrder::counted(std::int64_t position) const
{
    const std::int64_t total = count();
    if (position >= total)
        return std::nullopt;
    return position <= total / 2 ? fromEnd(position, true) : fromEnd(total - 1 - position, false);
}

std::vector<Row> RowOrder::run(std::int64_t first, int count) const
{
    std::vector<Row> rows;
    if (count <= 0)
        return rows;
    std::optional<Row> start = at(first);
    if (!start)
        return rows;
    rows = after(*start, count - 1, true);
    rows.insert(rows.begin(), *start);
    remember(first + std::int64_t(rows.size()) - 1, rows.back());
    return rows;
}

std::optional<Row>
firstWithDigits(const QString &prefix,
                const std::function<std::optional<Row>(std::int64_t low, std::int64_t high)> &firstIn)
{
    // Numbers whose digits begin with P lie in [P, P+1), [10P, 10P+10), [100P, 100P+100)...;
    // each range lies above the one before, so the first range that holds a row holds the first.
    bool digits = !prefix.isEmpty() && prefix.size() <= 18;
    for (const QChar c : prefix)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits || (prefix.startsWith(QLatin1Char('0')) && prefix.size() > 1))
        return std::nullopt;
    const std::int64_t start = prefix.toLongLong();
    // Past this the next range would not fit in 64 bits (the width never exceeds the start).
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 20;
    for (std::int64_t low = start, width = 1;; low *= 10, width *= 10) {
        if (auto row = firstIn(low, low + width))
            return row;
        if (low == 0 || low > kLimit)
            return std::nullopt;
    }
}

} // namespace vocab::store
