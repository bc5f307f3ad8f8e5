// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The draw's buckets on a server base: the word table's records counted per bucket of the
// "numpp" order ("Npp" NULLS FIRST, then id) in the side table enru_draw, kept by a trigger that
// fires for every writer of the server, whatever program or version it is. A tick reads the
// total and finds the record at a position by summing bucket counts and stepping inside one
// bucket, in one statement each, at a cost that does not grow with the table. A bucket holds the
// records with a blank Npp by id / 1024, or those with a number by Npp / 1024; a row of its own
// holds the total.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vocab::store::pg {

class Connection;

// Within the caller's transaction: makes the side table, its trigger function and triggers
// anew, fills the counts from the records in one pass and lets read it every role that may read
// enru. What a bulk load calls once after its rows are in (dropServerDrawTriggers before it).
void buildServerDrawBuckets(const Connection &connection);
// Within the caller's transaction: drops the triggers, so that a bulk load does not fire them
// row by row; buildServerDrawBuckets must follow in the same transaction.
void dropServerDrawTriggers(const Connection &connection);

// Whether the word table's buckets are there in the kit's form (its trigger function as this
// version writes it) and the role may read them.
bool serverDrawBucketsInForce(const Connection &connection);
// Brings a word table made by an earlier version up to date, in a transaction of its own, when
// the role may (it owns the table): otherwise it is read by counting and stepping, as before.
void bringServerWordTableUpToDate(const Connection &connection);

// What is wrong with the draw's counts of the word table, each a sentence ending in how to mend
// it (as a directory base's check says it); empty when they agree with the records or the base
// has none yet.
QStringList serverDrawBucketProblems(const Connection &connection);

// The SQL of one statement that gives the id of the record at position $1 through the buckets,
// or no row when there is none. FROM_BACK sums and steps from the end of the order: the same
// record, at half the server's work on average for a position in the back half.
QString serverDrawBucketIdAt(bool fromBack = false);
// The SQL of one statement that gives the total the buckets keep.
QString serverDrawBucketTotal();
// The SQL of one statement that gives the records whose "Npp" is below $1 (blank numbers are
// below every key), as a walk of the numpp index counts them: the buckets in front of $1's
// summed, then the records of its bucket below it. NULL when a count is one no trigger keeps.
QString serverDrawBucketCountBelow();

} // namespace vocab::store::pg
