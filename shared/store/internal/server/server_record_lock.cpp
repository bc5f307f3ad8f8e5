// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_record_lock.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_access.h"

#include <limits>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

namespace vocab::store::pg {

namespace {

// The server lets one session take its own advisory lock again, so the holders within this
// process are kept here: (connection, table key, id).
using HeldKey = std::tuple<const Connection *, std::int32_t, std::int64_t>;

std::mutex g_heldMutex;
std::set<HeldKey> &heldKeys()
{
    static std::set<HeldKey> keys;
    return keys;
}

// The gate is a key of the one-bigint key space (a record lock is a pair of int4 keys, so no
// record's lock can be it): its high half marks the kit's gates, its low half is the table's key.
qint64 gateKey(std::int32_t tableKey)
{
    return qint64((std::uint64_t(0x766f6362) << 32) | std::uint32_t(tableKey));
}

} // namespace

ServerRecordLock::ServerRecordLock(const Connection &connection, const QString &table)
    : m_connection(connection)
    , m_table(table)
    , m_tableKey(serverTableKey(connection, table))
{
}

ServerRecordLock::~ServerRecordLock()
{
    try {
        release();
    } catch (const Failure &) {
        // The lock goes with the session in any case.
    }
}

void ServerRecordLock::lock(std::int64_t id)
{
    release();
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        throw Failure(QStringLiteral("Cannot lock record %1 of %2: the id is out of range").arg(id).arg(m_table));
    const HeldKey key{&m_connection, m_tableKey, id};
    std::lock_guard guard(g_heldMutex);
    if (heldKeys().count(key))
        throw Failure(QStringLiteral("Record locked by another user"));
    // CASE, unlike AND, evaluates in order: no record lock is taken without the gate. The
    // statement's own transaction ends with it, and the gate's shared hold with that.
    const Result result = m_connection.exec(QStringLiteral("Cannot lock record %1 of %2").arg(id).arg(m_table),
                                            QStringLiteral("SELECT CASE WHEN pg_try_advisory_xact_lock_shared($1::int8)"
                                                           " THEN pg_try_advisory_lock($2::int4, $3::int4) END"),
                                            {gateKey(m_tableKey), m_tableKey, qint64(id)});
    if (result.isNull(0, 0))
        throw Failure(QStringLiteral("%1 is being rewritten as a whole by another program (voctool): try again when "
                                     "it is done")
                          .arg(m_table));
    if (!result.boolean(0, 0))
        throw Failure(QStringLiteral("Record locked by another user"));
    heldKeys().insert(key);
    m_id = id;
}

void ServerRecordLock::release()
{
    if (!m_id)
        return;
    const std::int64_t id = *std::exchange(m_id, std::nullopt);
    {
        std::lock_guard guard(g_heldMutex);
        heldKeys().erase({&m_connection, m_tableKey, id});
    }
    try {
        m_connection.exec(QStringLiteral("Cannot release the lock of record %1 of %2").arg(id).arg(m_table),
                          QStringLiteral("SELECT pg_advisory_unlock($1::int4, $2::int4)"), {m_tableKey, qint64(id)});
    } catch (const Failure &) {
        if (m_connection.isAlive())
            throw;
    }
}

void keepRecordLocksOff(const Connection &connection, const QString &table, const QString &place)
{
    const QString what = QStringLiteral("Cannot keep the record locks of %1 off").arg(place);
    const std::int32_t tableKey = serverTableKey(connection, table);
    // Waiting is safe: a record lock holds the gate only for the one statement that takes it.
    connection.exec(what, QStringLiteral("SELECT pg_advisory_xact_lock($1::int8)"), {gateKey(tableKey)});
    // A pair of int4 keys shows as classid, objid and objsubid 2; pg_locks lists every
    // database's locks, and every role may read it.
    const Result held = connection.exec(
        what,
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND granted"
                       " AND objsubid = 2 AND classid::int4 = $1::int4"
                       " AND database = (SELECT oid FROM pg_database WHERE datname = current_database()))"),
        {tableKey});
    if (held.boolean(0, 0))
        throw Failure(QStringLiteral("A record of %1 is being edited in another program (vocedit in input mode): end "
                                     "input there first, then try again; nothing was changed")
                          .arg(place));
}

} // namespace vocab::store::pg
