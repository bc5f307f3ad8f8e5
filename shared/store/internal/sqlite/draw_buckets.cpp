// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/draw_buckets.h"

#include "shared/store/internal/sqlite/collation_version.h"
#include "shared/store/internal/sqlite/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace vocab::store {

namespace {

// Records of one bucket, 2^10 (the SQL below spells it as ">> 10" and 1024): a step inside a
// bucket walks at most half of them.
constexpr int kBucketShift = 10;
constexpr std::int64_t kTotalKind = -1; // the row that holds the total

enum BucketKind : std::int64_t { kBlank = 0, kNumber = 1, kText = 2 };

// The bucket of the record ROW (NEW, OLD or the table's name), as two SQL expressions. Both
// grow with the order (blank Npp by rowid, then numbers, then texts), so a bucket is a run of it.
QString kindOf(const QString &row)
{
    return QStringLiteral(
               "CASE WHEN %1.Npp IS NULL THEN 0 WHEN typeof(%1.Npp) IN ('integer', 'real') THEN 1 ELSE 2 END")
        .arg(row);
}

QString slotOf(const QString &row)
{
    // floor() of a REAL, which CAST truncates towards zero.
    return QStringLiteral(
               "CASE WHEN %1.Npp IS NULL THEN %1.rowid >> 10 WHEN typeof(%1.Npp) = 'integer' THEN %1.Npp >> 10 "
               "WHEN typeof(%1.Npp) = 'real' THEN (CAST(%1.Npp AS INTEGER) - (%1.Npp < CAST(%1.Npp AS INTEGER))) >> 10 "
               "ELSE 0 END")
        .arg(row);
}

QString countIn(const QString &row, int by)
{
    const QString where = QStringLiteral("kind = %1 AND slot = %2").arg(kindOf(row), slotOf(row));
    if (by > 0)
        return QStringLiteral("INSERT INTO enru_draw (kind, slot, rows) VALUES (%1, %2, 1) "
                              "ON CONFLICT (kind, slot) DO UPDATE SET rows = rows + 1; "
                              "UPDATE enru_draw SET rows = rows + 1 WHERE kind = -1 AND slot = 0;")
            .arg(kindOf(row), slotOf(row));
    return QStringLiteral("UPDATE enru_draw SET rows = rows - 1 WHERE %1; "
                          "DELETE FROM enru_draw WHERE %1 AND rows <= 0; "
                          "UPDATE enru_draw SET rows = rows - 1 WHERE kind = -1 AND slot = 0;")
        .arg(where);
}

const QString kSideTable = QStringLiteral(
    "CREATE TABLE enru_draw (kind INTEGER NOT NULL, slot INTEGER NOT NULL, rows INTEGER NOT NULL, "
    "PRIMARY KEY (kind, slot)) WITHOUT ROWID");

} // namespace

const std::map<QString, QString> &kitTriggers()
{
    static const std::map<QString, QString> triggers{
        {QStringLiteral("enru_draw_insert"),
         QStringLiteral("CREATE TRIGGER enru_draw_insert AFTER INSERT ON enru BEGIN %1 END")
             .arg(countIn(QStringLiteral("NEW"), 1))},
        {QStringLiteral("enru_draw_delete"),
         QStringLiteral("CREATE TRIGGER enru_draw_delete AFTER DELETE ON enru BEGIN %1 END")
             .arg(countIn(QStringLiteral("OLD"), -1))},
        {QStringLiteral("enru_draw_update"),
         QStringLiteral("CREATE TRIGGER enru_draw_update AFTER UPDATE ON enru "
                        "WHEN OLD.Npp IS NOT NEW.Npp OR OLD.rowid IS NOT NEW.rowid BEGIN %1 %2 END")
             .arg(countIn(QStringLiteral("OLD"), -1), countIn(QStringLiteral("NEW"), 1))},
    };
    return triggers;
}

namespace {

int userVersion(const sql::Database &db)
{
    sql::Statement read(db, QStringLiteral("PRAGMA user_version"));
    return read.step() ? int(read.columnInt(0)) : 0;
}

// The SQL text of the schema object NAME of TYPE, or nothing when the file has none.
std::optional<QString> schemaText(const sql::Database &db, const QString &type, const QString &name)
{
    sql::Statement find(db,
                        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ?1 AND name = ?2 COLLATE NOCASE"));
    find.bind(1, QVariant(type)).bind(2, QVariant(name));
    return find.step() ? std::optional<QString>(find.columnText(0)) : std::nullopt;
}

bool isWordTable(const sql::Database &db)
{
    sql::Statement find(
        db,
        QStringLiteral("SELECT 1 FROM sqlite_master m, pragma_table_info(m.name) f WHERE m.type = 'table' "
                       "AND m.name = 'enru' COLLATE NOCASE AND f.name = 'Npp' COLLATE NOCASE"));
    return find.step();
}

// A trigger under one of the kit's names that holds other SQL: only a repair may drop it.
bool holdsForeignTriggerUnderKitName(const sql::Database &db)
{
    for (const auto &[name, text] : kitTriggers()) {
        const std::optional<QString> found = schemaText(db, QStringLiteral("trigger"), name);
        if (found && *found != text)
            return true;
    }
    return false;
}

struct Bucket {
    std::int64_t kind = 0;
    std::int64_t slot = 0;
    bool operator<(const Bucket &other) const { return kind != other.kind ? kind < other.kind : slot < other.slot; }
    bool operator==(const Bucket &) const = default;
};

// The bucket counts of the records, from one walk of the numpp index; a bucket is a run of it.
std::vector<std::pair<Bucket, std::int64_t>> countBuckets(const sql::Database &db)
{
    std::vector<std::pair<Bucket, std::int64_t>> buckets;
    sql::Statement walk(db,
                        QStringLiteral("SELECT %1, %2 FROM enru ORDER BY Npp, rowid")
                            .arg(kindOf(QStringLiteral("enru")), slotOf(QStringLiteral("enru"))));
    while (walk.step()) {
        const Bucket bucket{walk.columnInt(0), walk.columnInt(1)};
        if (buckets.empty() || buckets.back().first < bucket)
            buckets.push_back({bucket, 0});
        ++buckets.back().second;
    }
    return buckets;
}

constexpr std::int64_t kLowestSlot = std::numeric_limits<std::int64_t>::min() >> kBucketShift;
constexpr std::int64_t kHighestSlot = std::numeric_limits<std::int64_t>::max() >> kBucketShift;

// The lowest Npp of BUCKET's stretch, bound as :low in bucketStretch's condition. A slot out of
// range (a file made by hand) is taken at the range's end it lies beyond.
std::int64_t lowOf(const Bucket &bucket)
{
    return std::clamp(bucket.slot, kLowestSlot, kHighestSlot) * (std::int64_t(1) << kBucketShift);
}

// The records of BUCKET, as an SQL condition on the numpp index with its lowest number as :low.
QString bucketStretch(const Bucket &bucket)
{
    if (bucket.kind == kBlank)
        return QStringLiteral("Npp IS NULL AND rowid BETWEEN :low AND :low + 1023");
    if (bucket.kind == kText)
        return QStringLiteral("Npp >= ''");
    if (bucket.slot <= kLowestSlot) // numbers below -2^63 come here too
        return QStringLiteral("Npp < :low + 1024");
    if (bucket.slot >= kHighestSlot) // and numbers above 2^63 - 1 here; texts sort after numbers
        return QStringLiteral("Npp >= :low AND Npp < ''");
    return QStringLiteral("Npp >= :low AND Npp < :low + 1024");
}

// The record OFFSET records into BUCKET (from its end when FROM_END), within the bucket's
// stretch of the numpp index.
std::optional<std::int64_t> stepInBucket(const sql::Database &db, const Bucket &bucket, std::int64_t offset,
                                         bool fromEnd)
{
    const std::int64_t low = lowOf(bucket);
    const QString where = bucketStretch(bucket);
    const QString order = fromEnd ? QStringLiteral("Npp DESC, rowid DESC") : QStringLiteral("Npp, rowid");
    auto &step = db.prepared(
        QStringLiteral("SELECT rowid FROM enru WHERE %1 ORDER BY %2 LIMIT 1 OFFSET :offset").arg(where, order));
    step.bind(":low", QVariant(qlonglong(low))).bind(":offset", QVariant(qlonglong(offset)));
    std::optional<std::int64_t> rowid;
    if (step.step())
        rowid = step.columnInt(0);
    step.reset();
    return rowid;
}

const QString kMendedByRepair = QStringLiteral(": run voctool repair to rebuild them; no record is lost");

} // namespace

bool isKitTrigger(const QString &name, const QString &sql)
{
    const auto found = kitTriggers().find(name);
    return found != kitTriggers().end() && found->second == sql;
}

bool drawBucketsInForce(sql::Database &db)
{
    if (userVersion(db) != kDrawBucketsVersion
        || schemaText(db, QStringLiteral("table"), QStringLiteral("enru_draw")) != kSideTable)
        return false;
    for (const auto &[name, text] : kitTriggers()) {
        if (schemaText(db, QStringLiteral("trigger"), name) != text)
            return false;
    }
    return true;
}

void dropDrawTriggers(sql::Database &db)
{
    for (const auto &entry : kitTriggers())
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(entry.first));
}

void rebuildDrawBuckets(sql::Database &db)
{
    dropDrawTriggers(db);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS enru_draw; ") + kSideTable);
    std::int64_t total = 0;
    {
        sql::Statement insert(db, QStringLiteral("INSERT INTO enru_draw (kind, slot, rows) VALUES (?1, ?2, ?3)"));
        for (const auto &[bucket, rows] : countBuckets(db)) {
            insert.bind(1, bucket.kind).bind(2, bucket.slot).bind(3, rows);
            insert.step();
            insert.reset();
            total += rows;
        }
        insert.bind(1, kTotalKind).bind(2, std::int64_t(0)).bind(3, total);
        insert.step();
    }
    for (const auto &entry : kitTriggers())
        db.exec(entry.second);
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(kDrawBucketsVersion));
    db.trustTriggers(kitTriggers());
}

void bringWordTableUpToDate(sql::Database &db)
{
    bringCollationUpToDate(db);
    if (!isWordTable(db))
        return;
    const auto needed = [&db] {
        const int version = userVersion(db);
        if (version > kDrawBucketsVersion || holdsForeignTriggerUnderKitName(db))
            return false;
        return version < kDrawBucketsVersion || !drawBucketsInForce(db);
    };
    if (!needed())
        return;
    db.prepareToWrite();
    sql::inTransaction(db, [&] {
        // Looked at again under the write lock: another program may have brought it up meanwhile.
        if (needed())
            rebuildDrawBuckets(db);
    });
}

std::int64_t drawBucketTotal(const sql::Database &db)
{
    auto &read = db.prepared(QStringLiteral("SELECT rows FROM enru_draw WHERE kind = -1 AND slot = 0"));
    const std::int64_t total = read.step() ? read.columnInt(0) : 0;
    read.reset();
    return total;
}

std::optional<std::int64_t> drawBucketRowid(const sql::Database &db, std::int64_t position, std::int64_t total)
{
    if (position < 0 || position >= total)
        return std::nullopt;
    // Summed from the nearer end; PLACE counts records from that end.
    const bool fromEnd = position > total / 2;
    const std::int64_t place = fromEnd ? total - 1 - position : position;
    auto &buckets = db.prepared(
        fromEnd ? QStringLiteral("SELECT kind, slot, rows FROM enru_draw WHERE kind >= 0 ORDER BY kind DESC, slot DESC")
                : QStringLiteral("SELECT kind, slot, rows FROM enru_draw WHERE kind >= 0 ORDER BY kind, slot"));
    std::int64_t passed = 0;
    std::optional<Bucket> found;
    std::int64_t rows = 0;
    while (buckets.step()) {
        rows = buckets.columnInt(2);
        if (rows < 0)
            break; // no count the triggers keep: the buckets cannot be followed
        if (rows > place - passed) {
            found = Bucket{buckets.columnInt(0), buckets.columnInt(1)};
            break;
        }
        passed += rows;
    }
    buckets.reset();
    if (!found)
        return std::nullopt;
    // Inside the bucket the step starts from its nearer end too.
    const std::int64_t inBucket = place - passed;
    return inBucket <= rows / 2 ? stepInBucket(db, *found, inBucket, fromEnd)
                                : stepInBucket(db, *found, rows - 1 - inBucket, !fromEnd);
}

std::optional<std::int64_t> drawBucketCountBelow(const sql::Database &db, std::int64_t key)
{
    const Bucket own{kNumber, key >> kBucketShift};
    // The records of KEY's own bucket below it, counted from the nearer end of its stretch of
    // the index, each a range bounded by KEY for the index to seek to.
    QString ownBelow;
    if (key - lowOf(own) < (std::int64_t(1) << (kBucketShift - 1)))
        ownBelow = own.slot <= kLowestSlot
            ? QStringLiteral("(SELECT count(*) FROM enru WHERE Npp < :key)")
            : QStringLiteral("(SELECT count(*) FROM enru WHERE Npp >= :low AND Npp < :key)");
    else
        ownBelow = own.slot >= kHighestSlot
            ? QStringLiteral("own - (SELECT count(*) FROM enru WHERE Npp >= :key AND Npp < '')")
            : QStringLiteral("own - (SELECT count(*) FROM enru WHERE Npp >= :key AND Npp < :low + 1024)");
    // One statement, one read of the file. The buckets are summed from the nearer end of the
    // numbers, as a draw sums them: the blank numbers and the numbers in front of KEY's bucket,
    // or the total less the numbers and texts behind it. A sum over a count below 0 (no count
    // the triggers keep) is none.
    auto &count = db.prepared(
        QStringLiteral(
            "SELECT CASE WHEN own < 0 THEN NULL ELSE rows + %1 END, total FROM"
            " (SELECT total, own, CASE WHEN :slot > first + (last - first) / 2"
            " THEN total - own - (SELECT coalesce(sum(rows), 0) + CASE WHEN min(rows) < 0 THEN NULL ELSE 0 END"
            " FROM enru_draw WHERE (kind, slot) > (1, :slot))"
            " ELSE (SELECT coalesce(sum(rows), 0) + CASE WHEN min(rows) < 0 THEN NULL ELSE 0 END"
            " FROM enru_draw WHERE kind >= 0 AND (kind, slot) < (1, :slot)) END AS rows FROM"
            " (SELECT (SELECT rows FROM enru_draw WHERE kind = -1 AND slot = 0) AS total,"
            " coalesce((SELECT rows FROM enru_draw WHERE kind = 1 AND slot = :slot), 0) AS own,"
            " (SELECT min(slot) FROM enru_draw WHERE kind = 1) AS first, (SELECT max(slot) FROM enru_draw WHERE kind = "
            "1) AS last))")
            .arg(ownBelow));
    count.bind(":slot", QVariant(qlonglong(own.slot))).bind(":low", QVariant(qlonglong(lowOf(own))));
    count.bind(":key", QVariant(qlonglong(key)));
    count.step();
    const bool counted = count.columnType(0) != SQLITE_NULL;
    const std::int64_t below = count.columnInt(0);
    const std::int64_t total = count.columnInt(1);
    count.reset();
    if (!counted || below < 0 || below > total)
        return std::nullopt;
    return below;
}

QStringList drawBucketProblems(const sql::Database &db)
{
    if (userVersion(db) < kDrawBucketsVersion || !isWordTable(db))
        return {};
    QStringList problems;
    if (schemaText(db, QStringLiteral("table"), QStringLiteral("enru_draw")) != kSideTable) {
        problems << QStringLiteral("the draw's side table enru_draw is missing or not as the kit makes it")
                + kMendedByRepair;
        return problems;
    }
    for (const auto &[name, text] : kitTriggers()) {
        if (schemaText(db, QStringLiteral("trigger"), name) != text)
            problems
                << QStringLiteral("the trigger %1 that keeps the draw's counts is missing or not the kit's").arg(name)
                    + kMendedByRepair;
    }
    std::map<Bucket, std::int64_t> expected;
    std::int64_t total = 0;
    for (const auto &[bucket, rows] : countBuckets(db)) {
        expected[bucket] = rows;
        total += rows;
    }
    expected[Bucket{kTotalKind, 0}] = total;
    std::map<Bucket, std::int64_t> stored;
    sql::Statement read(db, QStringLiteral("SELECT kind, slot, rows FROM enru_draw"));
    while (read.step())
        stored[Bucket{read.columnInt(0), read.columnInt(1)}] = read.columnInt(2);
    if (stored != expected)
        problems << QStringLiteral(
                        "the draw's counts in enru_draw disagree with the records (a writer bypassed its triggers)")
                + kMendedByRepair;
    return problems;
}

bool isDrawBucketProblem(const QString &problem)
{
    return problem.endsWith(kMendedByRepair);
}

} // namespace vocab::store
