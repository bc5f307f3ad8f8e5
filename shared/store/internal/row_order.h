// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RowOrder: the rows of one stored table in the order of one index (then the row's id), reached
// by position without reading the rows in front. A step to a neighbour seeks by key from a row
// read lately; a far jump counts from the nearer end. Each kind of database says how it counts,
// seeks and skips; the walking by position is the same for all of them.

#include "shared/store/collation.h"
#include "shared/store/row.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vocab::store {

class RowOrder {
public:
    virtual ~RowOrder();

    // The rows in the table. A database that can tell that nothing changed since the last
    // count gives that count again.
    virtual std::int64_t count() const = 0;
    // The row at a position, or nothing when the table holds fewer rows by now.
    std::optional<Row> at(std::int64_t position) const;
    // Up to `count` rows from a position on.
    std::vector<Row> run(std::int64_t first, int count) const;
    virtual std::optional<Row> byRowid(std::int64_t rowid) const = 0;
    // The first row in this order whose key begins with PREFIX: a text key as its index
    // compares (case-blind, Ё after Е), a number key by its decimal digits. Nothing when no row
    // does, or when the order has no key. A seek on the index, not a scan.
    virtual std::optional<std::int64_t> firstWithPrefix(const QString &prefix) const = 0;
    // The same row itself, without counting its position: one seek on the index.
    virtual std::optional<Row> firstRowWithPrefix(const QString &prefix) const = 0;
    // The last row in this order, without counting: one seek to the index's end.
    std::optional<Row> last() const { return fromEnd(0, false); }
    // Where a row stands in this order.
    virtual std::int64_t positionOf(const Row &row) const = 0;
    // The rows whose key is below KEY (blank keys are below every key): where the first row
    // with a key not below it stands. 0 for an order without a key. A count on the index.
    virtual std::int64_t countBelow(const QVariant &key) const = 0;
    // The positions, in increasing order, of the rows holding what SEARCH seeks in one of the
    // fields COLUMNS (indexes into a row's values), found without walking this order, when at
    // most MOST rows hold it. None when more do, or where the database has no faster way than
    // a walk in this order (run() then serves, a piece at a time).
    virtual std::optional<std::vector<std::int64_t>>
    positionsHolding(const WordSearch &search, const std::vector<size_t> &columns, std::size_t most) const;
    // Forgets rows read and counted before: the store has changed.
    virtual void forget() const;

protected:
    // Up to COUNT rows that follow ANCHOR in this order (FORWARD) or precede it (nearest first).
    virtual std::vector<Row> after(const Row &anchor, int count, bool forward) const = 0;
    // The row SKIP rows in from the first (FORWARD) or from the last; nothing past the end.
    virtual std::optional<Row> fromEnd(std::int64_t skip, bool forward) const = 0;
    // The row at POSITION reached by counting the rows and skipping from the nearer end, for a
    // position no row read lately is near to; nothing past the end.
    virtual std::optional<Row> counted(std::int64_t position) const;
    // Keeps a row read at a position as a starting point for seeks to its neighbours.
    void remember(std::int64_t position, const Row &row) const;

private:
    mutable std::map<std::int64_t, Row> m_anchors; // rows read lately, by position
};

// The first row whose number key's decimal digits begin with PREFIX, asking FIRST_IN for the
// first row with a key in [low, high). Nothing for a prefix that is not a number's beginning.
std::optional<Row>
firstWithDigits(const QString &prefix,
                const std::function<std::optional<Row>(std::int64_t low, std::int64_t high)> &firstIn);

} // namespace vocab::store
