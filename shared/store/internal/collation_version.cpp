#include "shared/store/internal/collation_version.h"

#include "shared/store/collation.h"
#include "shared/store/internal/sqlite.h"

#include <sqlite3.h>

namespace vocab::store {

void bringCollationUpToDate(sql::Database &db)
{
    const auto version = [&db] {
        sql::Statement read(db, QStringLiteral("PRAGMA user_version"));
        return read.step() ? read.columnInt(0) : 0;
    };
    if (version() >= kCollationVersion)
        return;
    db.prepareToWrite();
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Read again under the write lock: another program may have rebuilt them meanwhile.
        if (version() < kCollationVersion)
            db.exec(QStringLiteral("REINDEX %1; PRAGMA user_version = %2")
                        .arg(QLatin1String(kCollationName))
                        .arg(kCollationVersion));
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // SQLite may have rolled back already (a full disk): a second rollback would only hide
        // the cause behind "no transaction is active".
        if (!sqlite3_get_autocommit(db.handle()))
            db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace vocab::store
