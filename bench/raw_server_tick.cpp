// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/raw_server_tick.h"

#include "shared/core/failure.h"

#include <libpq-fe.h>

namespace vocab::bench {

namespace {

// The record PLACE ($1) records from one end of the numpp order: the bucket where the running
// sum of the counts from that end passes it, then the step inside the bucket from the same end.
// A bucket holds the blank Npp of 1024 ids, or the Npp values of 1024 whole numbers.
QByteArray readSql(bool fromBack)
{
    // All three orders turn round together, so the same query counts from either end; turning only
    // one would pair a bucket's count with the wrong record inside it.
    const char *const buckets = fromBack ? "kind DESC, slot DESC" : "kind, slot";
    const char *const blanks = fromBack ? "id DESC" : "id";
    // PostgreSQL matches an ORDER BY to an index order including where nulls go, so both
    // directions spell it out, though the range test already drops nulls.
    const char *const numbers = fromBack ? "\"Npp\" DESC NULLS LAST, id DESC" : "\"Npp\" NULLS FIRST, id";
    // With bucket counts 3, 5, 4 and $1 = 6, the running sums are 3, 8, 12: the first above 6 is
    // 8, so k = 6 - (8 - 5) = 3 and the bucket's fourth record is read. Summing integers keeps the
    // result a bigint; summing bigints would give numeric. If the bucket has fewer records than
    // its count says, the inner SELECT gives null and no row comes back.
    return QStringLiteral(
               "SELECT \"Eword\", \"Rword\" FROM enru WHERE id = (SELECT CASE WHEN f.kind = 0"
               " THEN (SELECT id FROM enru WHERE \"Npp\" IS NULL AND id BETWEEN f.slot * 1024 AND f.slot * 1024 + 1023"
               " ORDER BY %2 OFFSET f.k LIMIT 1)"
               " ELSE (SELECT id FROM enru WHERE \"Npp\" >= f.slot * 1024 AND \"Npp\" < f.slot * 1024 + 1024"
               " ORDER BY %3 OFFSET f.k LIMIT 1) END"
               " FROM (SELECT kind, slot, $1::bigint - (sum(rows::integer) OVER w - rows) AS k, sum(rows::integer) "
               "OVER w AS upto"
               " FROM enru_draw WHERE kind >= 0 WINDOW w AS (ORDER BY %1)) f"
               " WHERE f.upto > $1::bigint ORDER BY %1 LIMIT 1)")
        .arg(QLatin1String(buckets), QLatin1String(blanks), QLatin1String(numbers))
        .toUtf8();
}

const QString kFailed = QStringLiteral("The tick floor cannot read the server base");

} // namespace

RawServerTick::RawServerTick(const QString &connectionString, strip_tick::RandomSource::Clock clock)
    : m_connection(connectionString)
    , m_random(std::move(clock))
{
    const std::pair<const char *, QByteArray> statements[] = {
        {"total", QByteArrayLiteral("SELECT rows FROM enru_draw WHERE kind = -1 AND slot = 0")},
        {"from_front", readSql(false)},
        {"from_back", readSql(true)},
    };
    // Prepared statements belong to the server session, so run() can name them for as long as
    // m_connection stays open. No parameter types are passed; the casts in the SQL make $1 a
    // bigint.
    for (const auto &[name, sql] : statements) {
        pg_result *const raw = PQprepare(m_connection.handle(), name, sql.constData(), 0, nullptr);
        const store::pg::Result prepared(raw);
        if (PQresultStatus(raw) != PGRES_COMMAND_OK)
            throw Failure(kFailed + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(m_connection.handle())));
    }
}

store::pg::Result RawServerTick::run(const char *statement, const QByteArray &parameter) const
{
    // A null QByteArray, the default, means no parameter; "0" is not null, so place 0 is still
    // sent. Parameter and result both travel as text.
    const char *const values[] = {parameter.constData()};
    pg_result *const raw = PQexecPrepared(m_connection.handle(), statement, parameter.isNull() ? 0 : 1, values, nullptr,
                                          nullptr, 0);
    store::pg::Result result(raw);
    if (PQresultStatus(raw) != PGRES_TUPLES_OK)
        throw Failure(kFailed + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(m_connection.handle())));
    // No row means that no running sum passes the place, that the bucket is short of its count, or
    // that the total's row is missing.
    if (result.rowCount() != 1)
        throw Failure(kFailed + QStringLiteral(": the draw buckets hold no record at the position"));
    return result;
}

std::int64_t RawServerTick::keptTotal() const
{
    return run("total").integer(0, 0);
}

std::pair<QString, QString> RawServerTick::readAt(std::int64_t position, std::int64_t total) const
{
    // A total of 0 refuses every position, so an empty table ends here.
    if (position < 0 || position >= total)
        throw Failure(kFailed + QStringLiteral(": no record at position %1 of %2").arg(position).arg(total));
    // With a total of 10, position 5 is read from the front as place 5, and position 6 from the
    // back as place 10 - 1 - 6 = 3.
    const bool fromBack = position > total / 2;
    const store::pg::Result read = run(fromBack ? "from_back" : "from_front",
                                       QByteArray::number(fromBack ? total - 1 - position : position));
    return {read.text(0, 0), read.text(0, 1)};
}

std::pair<QString, QString> RawServerTick::operator()()
{
    const std::int64_t total = keptTotal();
    m_random.reseed();
    return readAt(m_random.drawBelow(quint32(total)), total);
}

// Draws nothing, so m_random stays as it was, and reads the total anew on each call.
std::pair<QString, QString> RawServerTick::wordsAt(std::int64_t position)
{
    return readAt(position, keptTotal());
}

} // namespace vocab::bench
