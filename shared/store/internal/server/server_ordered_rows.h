// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ServerOrderedRows: the rows of a server table in the order of one field (then id), as the
// server's index serves them: blanks first, a text key by the kit's sort key. Each call is one
// statement; nothing is held on the server between calls.

#include "shared/store/internal/row_order.h"
#include "shared/store/internal/server/server_base.h"

#include <memory>

namespace vocab::store::pg {

class ServerOrderedRows : public RowOrder {
public:
    // KEY_FIELD: the field of SCHEMA the order follows, -1 for the table's own order (by id).
    ServerOrderedRows(std::shared_ptr<ServerLink> link, const ServerTableSchema &schema, int keyField);

    // Counted anew at every call: the server keeps no version a reader could compare. Where
    // the draw's buckets count this order, the count is the total they keep, one row to read.
    std::int64_t count() const override;
    std::optional<Row> byRowid(std::int64_t rowid) const override;
    std::optional<std::int64_t> firstWithPrefix(const QString &prefix) const override;
    std::optional<Row> firstRowWithPrefix(const QString &prefix) const override;
    std::int64_t positionOf(const Row &row) const override;
    std::int64_t countBelow(const QVariant &key) const override;

protected:
    std::vector<Row> after(const Row &anchor, int count, bool forward) const override;
    std::optional<Row> fromEnd(std::int64_t skip, bool forward) const override;
    // Through the draw's buckets, where they count this order: one statement, no count.
    std::optional<Row> counted(std::int64_t position) const override;

private:
    std::vector<Row> select(const QString &where, const QString &order, const QVariantList &params, int limit) const;
    std::int64_t countWhere(const QString &where, const QVariantList &params) const;
    QVariant keyOf(const Row &row) const;

    std::shared_ptr<ServerLink> m_link;
    const ServerTableSchema &m_schema;
    int m_keyField;
    QString m_columns;
    QString m_key;      // the key as the index orders it
    QString m_keyParam; // the same for the value of $1
    bool m_drawBuckets = false;
    mutable std::int64_t m_lastTotal = -1; // the buckets' total as count() read it last
};

} // namespace vocab::store::pg
