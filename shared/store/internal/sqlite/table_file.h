// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TableFile: what an open table knows of its file - where it is, the SQL table in it, its fields
// with their types and widths, and the column an index orders by. All of it is read from the
// file itself, so the engine knows no table by heart.

#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/internal/sqlite/table_file_connection.h"
#include "shared/store/internal/table_source.h"
#include "shared/store/table_files.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vocab::store {

struct TableFile {
    QString path;
    QString sqlName; // quoted, ready for SQL
    std::vector<Field> fields;
    bool writable = false;
    std::shared_ptr<TableFileConnection> connection;

    sql::Database &db() const { return connection->db; }

    // Index of the field named so (without regard to case), or -1.
    int fieldIndex(const QString &name) const;
};

// Opens table file `tableName` in `directory` (matched without regard to case when there is no
// exact match), for reading only when `readOnly` is set or the file cannot be written. The
// schema is read once per connection: the connection lasts while the file stays as it was.
// Fails with a clear message for a missing file, a file that is not a table file, or a missing
// SQL table.
TableFile openTableFile(const QString &directory, const QString &tableName, bool readOnly);

// Fails, saying how to convert it, when the file at PATH in DIRECTORY is a table of the Paradox
// store the kit replaces (where SQLite would only find "file is not a database").
void refuseParadoxTable(const QString &path, const QString &directory);

// The field an index orders by (-1: none, the table's own order), looked up once per
// connection. Fails when the file has no index of that name.
int indexKeyField(const TableFile &file, const QString &indexName);

} // namespace vocab::store
