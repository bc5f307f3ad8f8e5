// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_draw_buckets.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/internal/sql_name.h"

namespace vocab::store::pg {

namespace {

const QString kBuild = QStringLiteral("Cannot build the draw's counts of the word table on the server");

// The bucket of a record ROW (NEW, OLD or enru), as its kind and slot.
QString kindOf(const QString &row)
{
    return QStringLiteral("CASE WHEN %1.\"Npp\" IS NULL THEN 0 ELSE 1 END").arg(row);
}

QString slotOf(const QString &row)
{
    return QStringLiteral("CASE WHEN %1.\"Npp\" IS NULL THEN %1.id::bigint >> 10 ELSE %1.\"Npp\"::bigint >> 10 END")
        .arg(row);
}

// The trigger function's body. Bucket rows are changed in the order of their keys, so that two
// writers moving records between the same buckets wait for each other instead of deadlocking;
// a bucket emptied keeps its row (a row removed under a concurrent insert would be lost to it).
QString countingBody()
{
    return QStringLiteral(
               " DECLARE old_kind integer; old_slot bigint; new_kind integer; new_slot bigint;"
               " BEGIN"
               " IF TG_OP = 'TRUNCATE' THEN"
               " UPDATE enru_draw SET rows = 0; RETURN NULL;"
               " END IF;"
               " IF TG_OP <> 'INSERT' THEN old_kind := %1; old_slot := %2; END IF;"
               " IF TG_OP <> 'DELETE' THEN new_kind := %3; new_slot := %4; END IF;"
               " IF TG_OP = 'UPDATE' AND old_kind = new_kind AND old_slot = new_slot THEN RETURN NULL; END IF;"
               " IF TG_OP <> 'UPDATE' THEN"
               " UPDATE enru_draw SET rows = rows + CASE WHEN TG_OP = 'INSERT' THEN 1 ELSE -1 END WHERE kind = -1 AND "
               "slot = 0;"
               " END IF;"
               " IF TG_OP = 'DELETE' OR (TG_OP = 'UPDATE' AND (old_kind, old_slot) < (new_kind, new_slot)) THEN"
               " UPDATE enru_draw SET rows = rows - 1 WHERE kind = old_kind AND slot = old_slot;"
               " END IF;"
               " IF TG_OP <> 'DELETE' THEN"
               " INSERT INTO enru_draw AS d VALUES (new_kind, new_slot, 1) ON CONFLICT (kind, slot) DO UPDATE SET rows "
               "= d.rows + 1;"
               " END IF;"
               " IF TG_OP = 'UPDATE' AND (old_kind, old_slot) > (new_kind, new_slot) THEN"
               " UPDATE enru_draw SET rows = rows - 1 WHERE kind = old_kind AND slot = old_slot;"
               " END IF;"
               " RETURN NULL;"
               " END ")
        .arg(kindOf(QStringLiteral("OLD")), slotOf(QStringLiteral("OLD")), kindOf(QStringLiteral("NEW")),
             slotOf(QStringLiteral("NEW")));
}

} // namespace

void dropServerDrawTriggers(const Connection &connection)
{
    connection.exec(kBuild, QStringLiteral("DROP TRIGGER IF EXISTS enru_draw_count ON enru"));
    connection.exec(kBuild, QStringLiteral("DROP TRIGGER IF EXISTS enru_draw_truncate ON enru"));
}

void buildServerDrawBuckets(const Connection &connection)
{
    // What is dropped first is often not there yet: no notice of it on the program's terminal.
    connection.exec(kBuild, QStringLiteral("SET LOCAL client_min_messages = warning"));
    dropServerDrawTriggers(connection);
    // Writers wait while the counts are taken, so that none is missed.
    connection.exec(kBuild, QStringLiteral("LOCK TABLE enru IN SHARE MODE"));
    connection.exec(kBuild, QStringLiteral("DROP TABLE IF EXISTS enru_draw"));
    connection.exec(kBuild,
                    QStringLiteral("CREATE TABLE enru_draw (kind integer NOT NULL, slot bigint NOT NULL,"
                                   " rows bigint NOT NULL, PRIMARY KEY (kind, slot))"));
    connection.exec(kBuild,
                    QStringLiteral("INSERT INTO enru_draw SELECT %1, %2, count(*) FROM enru GROUP BY 1, 2")
                        .arg(kindOf(QStringLiteral("enru")), slotOf(QStringLiteral("enru"))));
    connection.exec(kBuild, QStringLiteral("INSERT INTO enru_draw VALUES (-1, 0, (SELECT count(*) FROM enru))"));
    // A new table has no statistics until the server's autovacuum gets round to it; planned
    // without them, every tick's sum over the buckets takes the server half as long again.
    connection.exec(kBuild, QStringLiteral("ANALYZE enru_draw"));
    // SECURITY DEFINER: a role that may change enru keeps the counts without a right of its own
    // on them; its search path is fixed, so that nobody's objects stand in for the kit's.
    connection.exec(kBuild,
                    QStringLiteral("CREATE OR REPLACE FUNCTION vocab_draw_count() RETURNS trigger LANGUAGE plpgsql"
                                   " SECURITY DEFINER SET search_path FROM CURRENT AS $count$%1$count$")
                        .arg(countingBody()));
    connection.exec(kBuild,
                    QStringLiteral("CREATE TRIGGER enru_draw_count AFTER INSERT OR UPDATE OR DELETE ON enru"
                                   " FOR EACH ROW EXECUTE FUNCTION vocab_draw_count()"));
    connection.exec(kBuild,
                    QStringLiteral("CREATE TRIGGER enru_draw_truncate AFTER TRUNCATE ON enru"
                                   " FOR EACH STATEMENT EXECUTE FUNCTION vocab_draw_count()"));
    // Whoever may read the records may read their counts.
    const Result readers = connection.exec(
        kBuild,
        QStringLiteral("SELECT DISTINCT grantee FROM information_schema.role_table_grants"
                       " WHERE table_schema = current_schema() AND table_name = 'enru' AND privilege_type = 'SELECT'"));
    for (int r = 0; r < readers.rowCount(); ++r) {
        const QString grantee = readers.text(r, 0);
        connection.exec(kBuild,
                        QStringLiteral("GRANT SELECT ON enru_draw TO %1")
                            .arg(grantee == u"PUBLIC" ? grantee : sql::quoted(grantee)));
    }
}

bool serverDrawBucketsInForce(const Connection &connection)
{
    const Result found = connection.exec(
        QStringLiteral("Cannot read the draw's counts of the word table on the server"),
        QStringLiteral(
            "SELECT to_regclass('enru_draw') IS NOT NULL AND has_table_privilege('enru_draw', 'SELECT')"
            " AND (SELECT count(*) FROM pg_trigger WHERE tgrelid = to_regclass('enru')"
            " AND tgname IN ('enru_draw_count', 'enru_draw_truncate')) = 2"
            " AND EXISTS (SELECT 1 FROM pg_proc WHERE oid = to_regproc('vocab_draw_count') AND prosrc = $1)"),
        {countingBody()});
    return found.boolean(0, 0);
}

void bringServerWordTableUpToDate(const Connection &connection)
{
    const QString what = QStringLiteral("Cannot find out whether the word table on the server is up to date");
    const auto mayBuild = [&] {
        return connection
            .exec(what,
                  QStringLiteral("SELECT to_regclass('enru') IS NOT NULL AND pg_has_role("
                                 "(SELECT relowner FROM pg_class WHERE oid = to_regclass('enru')), 'USAGE')"))
            .boolean(0, 0);
    };
    if (serverDrawBucketsInForce(connection) || !mayBuild())
        return;
    inServerTransaction(connection, kBuild, [&] {
        // Looked at again under the table's lock: another program may have built them meanwhile.
        connection.exec(kBuild, QStringLiteral("LOCK TABLE enru IN SHARE ROW EXCLUSIVE MODE"));
        if (!serverDrawBucketsInForce(connection))
            buildServerDrawBuckets(connection);
    });
}

QStringList serverDrawBucketProblems(const Connection &connection)
{
    const QString what = QStringLiteral("Cannot check the draw's counts of the word table on the server");
    if (connection.exec(what, QStringLiteral("SELECT to_regclass('enru_draw') IS NULL")).boolean(0, 0))
        return {};
    const QString mend = QStringLiteral(": run voctool repair to rebuild them; no record is lost");
    if (!serverDrawBucketsInForce(connection))
        return {QStringLiteral("the trigger that keeps the draw's counts is missing or not the kit's") + mend};
    // An emptied bucket keeps its row with no record.
    const Result differ = connection.exec(
        what,
        QStringLiteral("SELECT count(*) FROM (SELECT kind, slot, rows FROM enru_draw WHERE rows <> 0 OR kind = -1) d"
                       " FULL JOIN (SELECT %1, %2, count(*) FROM enru GROUP BY 1, 2"
                       " UNION ALL SELECT -1, 0, count(*) FROM enru) e (kind, slot, rows) USING (kind, slot)"
                       " WHERE d.rows IS DISTINCT FROM e.rows")
            .arg(kindOf(QStringLiteral("enru")), slotOf(QStringLiteral("enru"))));
    if (differ.integer(0, 0) == 0)
        return {};
    return {QStringLiteral("the draw's counts in enru_draw disagree with the records (a writer bypassed its triggers)")
            + mend};
}

QString serverDrawBucketTotal()
{
    return QStringLiteral("SELECT rows FROM enru_draw WHERE kind = -1 AND slot = 0");
}

QString serverDrawBucketCountBelow()
{
    // The buckets are summed from the numbers' nearer end, as a draw sums them: the blank
    // numbers and the numbers in front of $1's bucket, or the total less the numbers behind it;
    // then the records of $1's bucket below it, or its records less those at or above it.
    return QStringLiteral(
        "SELECT CASE WHEN s.own < 0 THEN NULL"
        " WHEN $1::bigint >> 10 > s.first + (s.last - s.first) / 2"
        " THEN s.total - (SELECT CASE WHEN min(rows) < 0 THEN NULL ELSE coalesce(sum(rows), 0) END FROM enru_draw"
        " WHERE (kind, slot) > (1, $1::bigint >> 10))"
        " - (SELECT count(*) FROM enru WHERE \"Npp\" >= $1::bigint AND \"Npp\" <= ($1::bigint >> 10) * 1024 + 1023)"
        " ELSE (SELECT CASE WHEN min(rows) < 0 THEN NULL ELSE coalesce(sum(rows), 0) END FROM enru_draw"
        " WHERE kind >= 0 AND (kind, slot) < (1, $1::bigint >> 10))"
        " + (SELECT count(*) FROM enru WHERE \"Npp\" >= ($1::bigint >> 10) * 1024 AND \"Npp\" < $1::bigint) END"
        " FROM (SELECT (SELECT rows FROM enru_draw WHERE kind = -1 AND slot = 0) AS total,"
        " coalesce((SELECT rows FROM enru_draw WHERE kind = 1 AND slot = $1::bigint >> 10), 0) AS own,"
        " (SELECT min(slot) FROM enru_draw WHERE kind = 1) AS first,"
        " (SELECT max(slot) FROM enru_draw WHERE kind = 1) AS last) s");
}

QString serverDrawBucketIdAt(bool fromBack)
{
    // The bucket where the running sum of the counts from one end passes the position, then the
    // step inside it along the numpp index from the same end. From the back the position is
    // turned round against the total kept in the same snapshot as the counts, so that a writer
    // between the caller's count and this statement cannot shift it. The counts are summed as
    // integers (no bucket holds more records than an integer id can number), whose sum is a
    // bigint the server adds far faster than the numeric that a sum of bigint gives. A position
    // past the end, turned round, is below 0: no bucket.
    const QString place = fromBack ? QStringLiteral("((%1) - 1 - $1::bigint)").arg(serverDrawBucketTotal())
                                   : QStringLiteral("$1::bigint");
    const QString buckets = fromBack ? QStringLiteral("kind DESC, slot DESC") : QStringLiteral("kind, slot");
    const QString blanks = fromBack ? QStringLiteral("id DESC") : QStringLiteral("id");
    const QString numbers = fromBack ? QStringLiteral("\"Npp\" DESC NULLS LAST, id DESC")
                                     : QStringLiteral("\"Npp\" NULLS FIRST, id");
    return QStringLiteral(
               "SELECT CASE WHEN f.kind = 0"
               " THEN (SELECT id FROM enru WHERE \"Npp\" IS NULL AND id BETWEEN f.slot * 1024 AND f.slot * 1024 + 1023"
               " ORDER BY %3 OFFSET f.k LIMIT 1)"
               " ELSE (SELECT id FROM enru WHERE \"Npp\" >= f.slot * 1024 AND \"Npp\" < f.slot * 1024 + 1024"
               " ORDER BY %4 OFFSET f.k LIMIT 1) END"
               " FROM (SELECT kind, slot, %1 - (sum(rows::integer) OVER w - rows) AS k, sum(rows::integer) OVER w AS "
               "upto"
               " FROM enru_draw WHERE kind >= 0 WINDOW w AS (ORDER BY %2)) f"
               " WHERE f.upto > %1 AND f.k >= 0 ORDER BY %2 LIMIT 1")
        .arg(place, buckets, blanks, numbers);
}

} // namespace vocab::store::pg
