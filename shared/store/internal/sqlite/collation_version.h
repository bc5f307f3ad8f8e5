// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Table files whose text indexes were built in an earlier version of the kit's order.

namespace vocab::store::sql {
class Database;
}

namespace vocab::store {

// Rebuilds every index of DB in the kit's collation when the file records an earlier version of
// the order than kCollationVersion, and records the version in force, in one write transaction.
// For a file about to be written: changing or deleting a record whose index entry stands where
// the earlier order put it fails as "database disk image is malformed". A file of a later
// version is left as it is. Fails with SQLite's message when the file cannot be written.
void bringCollationUpToDate(sql::Database &db);

} // namespace vocab::store
