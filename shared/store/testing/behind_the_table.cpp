#include "shared/store/testing/behind_the_table.h"

#include "shared/store/internal/sqlite/sqlite.h"

namespace vocab::store::testing {

void runOnTableFile(const QString &file, const QString &statements)
{
    sql::Database(file, false).exec(statements);
}

std::int64_t numberFromTableFile(const QString &file, const QString &query)
{
    const sql::Database db(file, true);
    sql::Statement statement(db, query);
    return statement.step() ? statement.columnInt(0) : -1;
}

} // namespace vocab::store::testing
