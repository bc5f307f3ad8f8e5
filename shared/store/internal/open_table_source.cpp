// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/open_table_source.h"

#include "shared/store/database_name.h"
#include "shared/store/internal/server/server_session.h"
#include "shared/store/internal/sqlite/sqlite_table.h"

#include <map>
#include <utility>

namespace vocab::store {

namespace {

// What a database name stands for: a directory, or a server database.
struct Connected {
    QString directory;
    std::shared_ptr<pg::ServerBase> server; // set for a server database
};

// A database name is connected for a purpose at its first open for that purpose and stays
// connected until the program ends; names compare without regard to case. One program, one
// user-interface thread: no locking.
const Connected &connected(const QString &databaseName, ConnectionPurpose purpose)
{
    static std::map<std::pair<QString, ConnectionPurpose>, Connected> databases;
    const auto key = std::make_pair(databaseName.toCaseFolded(), purpose);
    auto found = databases.find(key);
    if (found == databases.end()) {
        auto server = pg::connectedServer(databaseName, purpose);
        QString directory = server ? QString() : resolveDatabaseDirectory(databaseName, purpose);
        found = databases.emplace(key, Connected{std::move(directory), std::move(server)}).first;
    }
    return found->second;
}

} // namespace

std::unique_ptr<TableSource> openTableSource(const QString &databaseName, const QString &tableName, bool readOnly,
                                             ConnectionPurpose purpose)
{
    const Connected &base = connected(databaseName, purpose);
    if (base.server)
        return pg::openServerTable(*base.server, tableName, readOnly);
    return openSqliteTable(base.directory, tableName, readOnly);
}

} // namespace vocab::store
