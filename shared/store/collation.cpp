// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/collation.h"

#include <sqlite3.h>

namespace vocab::store {

void registerCollation(sqlite3 *db)
{
    sqlite3_create_collation(db, kCollationName, SQLITE_UTF8, nullptr, collateWords);
}

} // namespace vocab::store
