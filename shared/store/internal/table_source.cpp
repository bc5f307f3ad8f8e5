#include "shared/store/internal/table_source.h"

#include "shared/store/internal/session.h"
#include "shared/store/internal/sqlite.h"
#include "shared/store/internal/sqlite_table.h"

namespace vocab::store {

RowLock::~RowLock() = default;
TableSource::~TableSource() = default;

int fieldIndexIn(const std::vector<Field> &fields, const QString &name)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QStringList quotedFieldNames(const std::vector<Field> &fields)
{
    QStringList names;
    for (const Field &field : fields)
        names << sql::quoted(field.name);
    return names;
}

std::unique_ptr<TableSource> openTableSource(const QString &databaseName, const QString &tableName, bool readOnly)
{
    if (const auto server = connectedServer(databaseName))
        return pg::openServerTable(*server, tableName, readOnly);
    return openSqliteTable(connectedDirectory(databaseName), tableName, readOnly);
}

} // namespace vocab::store
