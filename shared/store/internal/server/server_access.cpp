// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_access.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"

namespace vocab::store::pg {

namespace {

[[noreturn]] void noSuchTable(const QString &table)
{
    throw Failure(QStringLiteral("Table does not exist on the server: %1").arg(table));
}

} // namespace

std::int32_t serverTableKey(const Connection &connection, const QString &table)
{
    const Result result = connection.exec(QStringLiteral("Cannot find the table %1 on the server").arg(table),
                                          QStringLiteral("SELECT to_regclass($1)::oid::int4"), {table});
    if (result.isNull(0, 0))
        noSuchTable(table);
    return std::int32_t(result.integer(0, 0));
}

bool mayChangeTable(const Connection &connection, const QString &table)
{
    // has_table_privilege with a list of rights says whether any one is held, so each is asked.
    const Result result = connection.exec(
        QStringLiteral("Cannot find out whether %1 may be changed on the server").arg(table),
        QStringLiteral("SELECT t IS NOT NULL, t IS NOT NULL AND has_table_privilege(t, 'INSERT')"
                       " AND has_table_privilege(t, 'UPDATE') AND has_table_privilege(t, 'DELETE')"
                       " AND current_setting('transaction_read_only') = 'off'"
                       " FROM to_regclass($1) AS t"),
        {table});
    if (!result.boolean(0, 0))
        noSuchTable(table);
    return result.boolean(0, 1);
}

} // namespace vocab::store::pg
