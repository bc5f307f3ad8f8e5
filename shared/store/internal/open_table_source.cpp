#include "shared/store/internal/open_table_source.h"

#include "shared/store/internal/session.h"
#include "shared/store/internal/sqlite/sqlite_table.h"

namespace vocab::store {

std::unique_ptr<TableSource> openTableSource(const QString &databaseName, const QString &tableName, bool readOnly,
                                             ConnectionPurpose purpose)
{
    if (const auto server = connectedServer(databaseName, purpose))
        return pg::openServerTable(*server, tableName, readOnly);
    return openSqliteTable(connectedDirectory(databaseName, purpose), tableName, readOnly);
}

} // namespace vocab::store
