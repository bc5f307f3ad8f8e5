#pragma once
// Test fixture: SQL run on a table file behind its tables' back, as another SQLite tool would
// run it (a foreign writer, a planted index, a count read past the store), so that tests of the
// table need none of the SQLite side's own files.

#include <QString>

#include <cstdint>

namespace vocab::store::testing {

// Runs STATEMENTS (one or more, separated by ";") on the table file FILE, opened for writing.
void runOnTableFile(const QString &file, const QString &statements);
// The first column of the first row QUERY gives on the table file FILE, opened for reading
// only; -1 when it gives no row.
std::int64_t numberFromTableFile(const QString &file, const QString &query);

} // namespace vocab::store::testing
