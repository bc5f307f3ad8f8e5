#pragma once
// The program's session with the store: a database name is connected for a purpose at its
// first open for that purpose and stays connected until the program ends (names compare without
// regard to case): a directory, or a server database with one connection for all its tables of
// that purpose. Where both purposes reach the same server the same way (an alias naming one
// server), they share one connection. Each table file keeps one SQLite connection for all the
// tables that use it, for as long as the file at its path is the one the connection has seen.

#include "shared/store/connection_purpose.h"
#include "shared/store/internal/server/server_base.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/internal/table_source.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vocab::store {

// The server database a database name stands for when used for PURPOSE (an alias whose value
// is a server connection), or null when the name stands for a directory. Resolved at the first
// call for that name and purpose.
std::shared_ptr<pg::ServerBase> connectedServer(const QString &databaseName,
                                                ConnectionPurpose purpose = connectionPurpose());

// The directory a database name stands for when used for PURPOSE, resolved at the first call
// for that name and purpose. Fails for a name that stands for a server database.
QString connectedDirectory(const QString &databaseName, ConnectionPurpose purpose = connectionPurpose());

// What a table file's schema says, as read through one connection; empty until it is read.
struct TableFileSchema {
    QString sqlName;  // quoted, ready for SQL
    std::vector<Field> fields;
    std::map<QString, int> indexKeys;  // case-folded index name -> field
};

// One connection to a table file with what has been read of the file's schema through it.
struct TableFileConnection {
    TableFileConnection(const QString &filePath, bool readOnly)
        : db(filePath, readOnly)
    {
    }
    sql::Database db;
    TableFileSchema schema;
    bool collationUpToDate = false;  // its text indexes are known to be in the order in force
    std::optional<bool> drawBuckets;  // whether its draw buckets can be trusted, once looked at
};

// The shared connection to a table file, for reading only or for reading and writing. A file
// replaced at its path (moved or copied over) or written to since the connection last looked
// gets a new connection, so every open sees the file that is there now; a file that is as it
// was costs one stat. What is cached per connection of the file's contents therefore holds as
// long as the connection is handed out. Tables still open on an old connection keep it.
std::shared_ptr<TableFileConnection> tableFileConnection(const QString &filePath, bool readOnly);

} // namespace vocab::store
