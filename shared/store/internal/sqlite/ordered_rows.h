// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// OrderedRows: the rows of a table file in the order of one field (then rowid), as SQLite's
// index serves them. Readers hold no transaction between calls.

#include "shared/store/internal/row_order.h"
#include "shared/store/internal/sqlite/table_file.h"

#include <QVariant>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vocab::store {

class OrderedRows : public RowOrder {
public:
    // FILE must outlive the order.
    OrderedRows(const TableFile &file, int keyField);
    ~OrderedRows() override;

    // Counted anew only when the store has changed since the last count.
    std::int64_t count() const override;
    std::optional<Row> byRowid(std::int64_t rowid) const override;
    // Counting the rows in front of the row found for its position is what takes time.
    std::optional<std::int64_t> firstWithPrefix(const QString &prefix) const override;
    std::optional<Row> firstRowWithPrefix(const QString &prefix) const override;
    std::int64_t positionOf(const Row &row) const override;
    std::int64_t countBelow(const QVariant &key) const override;
    // Read in the order the file stores the rows, in parts side by side, for a table of up to
    // a couple of million rows: what a larger one takes at once would hold up the window.
    std::optional<std::vector<std::int64_t>>
    positionsHolding(const WordSearch &search, const std::vector<size_t> &columns, std::size_t most) const override;
    void forget() const override;

protected:
    std::vector<Row> after(const Row &anchor, int count, bool forward) const override;
    std::optional<Row> fromEnd(std::int64_t skip, bool forward) const override;
    std::optional<Row> counted(std::int64_t position) const override;

private:
    struct StoreVersion {
        std::int64_t dataVersion = 0;
        std::int64_t ownChanges = 0;
        bool operator==(const StoreVersion &) const = default;
    };
    struct Counted {
        StoreVersion version;
        std::int64_t rows = 0;
    };
    StoreVersion storeVersion() const;
    Row readRow(const sql::Statement &statement) const;
    // Every kMilestoneStep-th key of the order, read in one walk of the index the first time a
    // position is counted this way: a position is then counted from the milestone in front of
    // it, within one step, instead of from the beginning of the table.
    struct Milestone {
        std::int64_t rowid = 0;
        QVariant key;
    };
    void takeMilestones() const;
    std::int64_t positionNearMilestone(const Row &row) const;
    bool hasFaithfulKey(const sql::Statement &statement) const;
    std::optional<std::int64_t> faithfulPosition(const Row &row) const;
    int compareKeys(const QVariant &a, const QVariant &b) const;
    std::optional<Row> firstInRange(const QString &where, const QVariant &low, const QVariant &high) const;

    const TableFile &m_file;
    int m_keyField;
    QString m_columns;
    QString m_key;
    mutable std::optional<Counted> m_counted; // the last count, with the store it counted
    mutable std::vector<Milestone> m_milestones;
    mutable bool m_milestonesTaken = false;
    // The file's draw buckets keep the total of its records, and count positions in this order;
    // both are given up for the order's life once the buckets promise a record they lack.
    mutable bool m_totalKept = false;
    mutable bool m_drawBuckets = false;
    mutable bool m_milestonesFaithful = true; // every milestone's key binds as it is stored
};

} // namespace vocab::store
