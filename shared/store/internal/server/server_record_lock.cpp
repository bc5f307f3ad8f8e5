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

std::mutex heldMutex;
std::set<HeldKey> &heldKeys()
{
    static std::set<HeldKey> keys;
    return keys;
}

} // namespace

ServerRecordLock::ServerRecordLock(const Connection &connection, const QString &table)
    : m_connection(connection), m_table(table), m_tableKey(serverTableKey(connection, table))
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
    std::lock_guard guard(heldMutex);
    if (heldKeys().count(key))
        throw Failure(QStringLiteral("Record locked by another user"));
    const Result result = m_connection.exec(QStringLiteral("Cannot lock record %1 of %2").arg(id).arg(m_table),
                                            QStringLiteral("SELECT pg_try_advisory_lock($1::int4, $2::int4)"),
                                            {m_tableKey, qint64(id)});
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
        std::lock_guard guard(heldMutex);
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

} // namespace vocab::store::pg
