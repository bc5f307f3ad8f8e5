// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TableSource: what an open table reaches its stored records through - a table file of a
// directory base or a table of a server database. The table's insides talk to this interface
// only, so the table, the programs and their tests are the same for every kind of database.

#include "shared/store/internal/row_order.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vocab::store {

struct Field {
    QString name;
    bool isInteger = false;
    int width = 0; // characters a text field holds; 0 for an integer field
};

// Index of the field named NAME (without regard to case) in FIELDS, or -1.
int fieldIndexIn(const std::vector<Field> &fields, const QString &name);
// The names of FIELDS in their order, each quoted for SQL: the column list of a statement.
QStringList quotedFieldNames(const std::vector<Field> &fields);

// What a table's schema says as read through one connection to its store, by whichever kind
// of database holds it; empty until it is read.
struct TableSchema {
    QString sqlName; // quoted, ready for SQL
    std::vector<Field> fields;
    std::map<QString, int> indexKeys; // case-folded index name -> field it orders by (-1: none)
};

// The lock that keeps other writers off a record while it is being changed. The lock goes
// with its holder: a program that ends or dies holds none.
class RowLock {
public:
    virtual ~RowLock();
    // Takes the lock of a record, or fails with "Record locked by another user" when another
    // holder has it. One record at a time: a held lock is released first.
    virtual void lock(std::int64_t rowid) = 0;
    virtual void release() = 0;
    // Makes sure that the held lock still holds, right before a write under it. A lock that
    // can go with a lost connection is taken again on the new one, failing as lock() does.
    virtual void keep() {}
};

class TableSource {
public:
    virtual ~TableSource();

    // The table's fields, read from the store itself.
    const std::vector<Field> &fields() const { return m_fields; }
    // Index of the field named so (without regard to case), or -1.
    int fieldIndex(const QString &name) const { return fieldIndexIn(m_fields, name); }
    // False when the table was opened for reading only or may not be changed.
    virtual bool writable() const = 0;

    // The rows in the order of index INDEX_NAME (empty: the table's own order). Fails with
    // "Index not found: <index> (in <where>)" when the table has no such index.
    virtual std::unique_ptr<RowOrder> order(const QString &indexName) const = 0;
    // A lock for this table's records, released when it goes.
    virtual std::unique_ptr<RowLock> recordLock() const = 0;

    // Each write is one short transaction of its own. A write that fails (a lost connection
    // included) throws; then nothing was written.
    // Adds a record and gives its identity.
    virtual std::int64_t insertRow(const std::vector<QVariant> &values) = 0;
    // A record lock keeps out only the programs that take it: a program that takes none (an SQL
    // tool), a table file copied over the base or a base restored from a copy can put another
    // record under the same identity. So a change or a deletion names the values it started
    // from, and the store compares them, exactly, with what the record holds as it writes.
    // Rewrites the record ROWID with VALUES while it holds BEFORE; false, with nothing written,
    // when it holds something else by now or is gone.
    virtual bool updateRow(std::int64_t rowid, const std::vector<QVariant> &before,
                           const std::vector<QVariant> &values) = 0;
    // Deletes the record ROWID while it holds BEFORE; false, with nothing deleted, when not.
    virtual bool deleteRow(std::int64_t rowid, const std::vector<QVariant> &before) = 0;

protected:
    std::vector<Field> m_fields;
};

} // namespace vocab::store
