// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draw buckets: the word table's records counted per bucket of the "numpp" order (Npp, then
// rowid), in the side table enru_draw that triggers keep true for every writer of the file. A
// strip's tick counts the table and finds the record at a position by summing bucket counts and
// stepping inside one bucket, at a cost that does not grow with the table. The positions are
// exactly those of a walk of the index.
//
// A bucket is a run of the order: the records with a blank Npp by rowid / 1024, the numbers by
// floor(Npp) / 1024, and all texts (which only foreign SQL puts into Npp) in one. A row of its
// own holds the total. The file's PRAGMA user_version says which format it has: see
// kDrawBucketsVersion.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

namespace vocab::store::sql {
class Database;
}

namespace vocab::store {

// The format version of a word table file whose draw buckets are kept: above kCollationVersion,
// whose text indexes it has too. A file of a lower version is brought up to it at its first
// writable open or by a repair; one of a higher version is left as it is.
inline constexpr int kDrawBucketsVersion = 2;

// The kit's own triggers, by name, each with its SQL text exactly as the file's schema holds
// it. Every connection of the kit lets these run (sql::Database::trustTriggers), and only these.
const std::map<QString, QString> &kitTriggers();

// Whether DB (a word table file: table enru with a field Npp) holds draw buckets the store can
// trust: the format version, the side table and each of the kit's triggers exactly as the kit
// writes them.
bool drawBucketsInForce(sql::Database &db);

// Within the caller's write transaction: makes the side table and the kit's triggers anew from
// the records (one walk of the numpp index) and records kDrawBucketsVersion. What a bulk load
// calls once after its rows are in, with the triggers dropped before it (dropDrawTriggers).
void rebuildDrawBuckets(sql::Database &db);
// Within the caller's write transaction: drops the kit's triggers, so that a bulk load does
// not fire them row by row; rebuildDrawBuckets must follow in the same transaction.
void dropDrawTriggers(sql::Database &db);

// Brings the table file DB, open for writing, up to date: its text indexes into the order in
// force (bringCollationUpToDate) and, for a word table, up to kDrawBucketsVersion with its draw
// buckets built, unless it is there or beyond. A file whose triggers under the kit's names hold
// other SQL is left for a repair.
void bringWordTableUpToDate(sql::Database &db);

// The number of records, as the buckets count them. REQUIRES: drawBucketsInForce(db).
std::int64_t drawBucketTotal(const sql::Database &db);
// The rowid of the record at POSITION in "numpp" order, found through the buckets, which count
// TOTAL records (drawBucketTotal); nothing when the position lies past the end or the buckets
// promise a record that is not there. REQUIRES: drawBucketsInForce(db), TOTAL read within the
// same read of the file (sql::ReadTogether).
std::optional<std::int64_t> drawBucketRowid(const sql::Database &db, std::int64_t position, std::int64_t total);
// The records whose Npp is below KEY (blank numbers are below every key), as a walk of the numpp
// index counts them: the buckets in front of KEY's summed, then the records of its bucket below
// it counted on the index, in one statement. Nothing when the buckets hold a count the triggers
// cannot have kept. REQUIRES: drawBucketsInForce(db).
std::optional<std::int64_t> drawBucketCountBelow(const sql::Database &db, std::int64_t key);

// What is wrong with the draw buckets of the word table file DB, each a sentence ending in how
// to mend it; empty when they agree with the records or the file is of an earlier format.
QStringList drawBucketProblems(const sql::Database &db);
// Whether PROBLEM is one that drawBucketProblems gives: a repair mends it, no record is lost.
bool isDrawBucketProblem(const QString &problem);

// Whether a trigger named NAME with the SQL text SQL (as sqlite_master holds it) is one of the
// kit's own.
bool isKitTrigger(const QString &name, const QString &sql);

} // namespace vocab::store
