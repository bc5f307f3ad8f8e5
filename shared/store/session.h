#pragma once
// The program's session with the store: a database name is connected at its first open and
// stays connected until the program ends (names compare without regard to case), and each table
// file keeps one SQLite connection for all the tables that use it.

#include "store/sqlite.h"

#include <QString>

#include <memory>

namespace vocab::store {

// The directory a database name stands for, resolved at the first call for that name.
QString connectedDirectory(const QString &databaseName);

// The shared connection to a table file, for reading only or for reading and writing.
std::shared_ptr<sql::Database> tableFileConnection(const QString &filePath, bool readOnly);

} // namespace vocab::store
