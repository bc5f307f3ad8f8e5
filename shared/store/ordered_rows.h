#pragma once
// OrderedRows: the rows of a table file in the order of one field (then rowid), reached by
// position without reading the rows in front. A step to a neighbour seeks by key from a row
// already read; a far jump counts from the nearer end. Readers hold no transaction between calls.

#include "shared/store/table_file.h"

#include <QVariant>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vocab::store {

struct Row {
    std::int64_t rowid = 0;
    std::vector<QVariant> values;  // one per field; an invalid QVariant is a blank field
};

class OrderedRows {
public:
    OrderedRows(const TableFile &file, int keyField);
    ~OrderedRows();

    // The rows in the table; counted anew only when the store has changed since the last count.
    std::int64_t count() const;
    // The row at a position, or nothing when the table holds fewer rows by now.
    std::optional<Row> at(std::int64_t position) const;
    // Up to `count` rows from a position on.
    std::vector<Row> run(std::int64_t first, int count) const;
    std::optional<Row> byRowid(std::int64_t rowid) const;
    // The first row in this order whose key begins with PREFIX: a text key as its index
    // compares (case-blind, Ё after Е), a number key by its decimal digits. Nothing when no row
    // does, or when the order has no key. A seek on the index, not a scan; counting the rows in
    // front of it for its position is what takes time.
    std::optional<std::int64_t> firstWithPrefix(const QString &prefix) const;
    // Where a row stands in this order.
    std::int64_t positionOf(const Row &row) const;
    // Forgets rows read before: the store has changed.
    void forget() const;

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
    std::vector<Row> after(const Row &anchor, int count, bool forward) const;
    std::optional<Row> fromEnd(std::int64_t skip, bool forward) const;
    Row readRow(const sql::Statement &statement) const;
    std::optional<Row> firstRowWithPrefix(const QString &prefix) const;
    // Every kMilestoneStep-th key of the order, read in one walk of the index the first time a
    // position is counted this way: a position is then counted from the milestone in front of
    // it, within one step, instead of from the beginning of the table.
    struct Milestone {
        std::int64_t rowid = 0;
        QVariant key;
    };
    void takeMilestones() const;
    std::int64_t positionNearMilestone(const Row &row) const;
    int compareKeys(const QVariant &a, const QVariant &b) const;
    std::optional<Row> firstInRange(const QString &where, const QVariant &low, const QVariant &high) const;
    void remember(std::int64_t position, const Row &row) const;

    const TableFile &m_file;
    int m_keyField;
    QString m_columns;
    QString m_key;
    mutable std::map<std::int64_t, Row> m_anchors;  // rows read lately, by position
    mutable std::optional<Counted> m_counted;       // the last count, with the store it counted
    mutable std::vector<Milestone> m_milestones;
    mutable bool m_milestonesTaken = false;
};

} // namespace vocab::store
