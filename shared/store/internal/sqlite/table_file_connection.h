// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The SQLite side's connections: each table file keeps one SQLite connection for all the tables
// that use it, for as long as the file at its path is the one the connection has seen.

#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/internal/table_source.h"

#include <QString>

#include <memory>
#include <optional>

namespace vocab::store {

// One connection to a table file with what has been read of the file's schema through it.
struct TableFileConnection {
    TableFileConnection(const QString &filePath, bool readOnly)
        : db(filePath, readOnly)
    {
    }
    sql::Database db;
    TableSchema schema;
    bool collationUpToDate = false;  // its text indexes are known to be in the order in force
    std::optional<bool> drawBuckets; // whether its draw buckets can be trusted, once looked at
};

// The shared connection to a table file, for reading only or for reading and writing. A file
// replaced at its path (moved or copied over) or written to since the connection last looked
// gets a new connection, so every open sees the file that is there now; a file that is as it
// was costs one stat. What is cached per connection of the file's contents therefore holds as
// long as the connection is handed out. Tables still open on an old connection keep it.
std::shared_ptr<TableFileConnection> tableFileConnection(const QString &filePath, bool readOnly);

} // namespace vocab::store
