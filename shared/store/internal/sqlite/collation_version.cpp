// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/collation_version.h"

#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/sqlite.h"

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
    sql::inTransaction(db, [&] {
        // Read again under the write lock: another program may have rebuilt them meanwhile.
        if (version() < kCollationVersion)
            db.exec(QStringLiteral("REINDEX %1; PRAGMA user_version = %2")
                        .arg(QLatin1String(kCollationName))
                        .arg(kCollationVersion));
    });
}

} // namespace vocab::store
