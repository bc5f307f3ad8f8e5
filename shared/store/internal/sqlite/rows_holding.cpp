// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/rows_holding.h"

#include "shared/store/internal/sqlite/sqlite.h"

#include <QStringList>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace vocab::store {

namespace {

// Parts read side by side: past this, the parts wait on the disk and on one another.
constexpr int kMostParts = 8;

// One reader's share: the rowids from first to last, both included, the matches among them, and
// the exception that stopped the reading, if one did. While the threads run, a part is touched by
// its own reader alone, and the caller looks at it after they are joined, so it needs no lock.
struct Part {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::vector<std::int64_t> found;
    std::exception_ptr failure;
};

// An exception that leaves a thread's function ends the program, so whatever is thrown here is
// kept in the part for rowidsHolding to rethrow.
void readPart(Part &part, const QString &path, const QString &select, int columns, const WordSearch &search,
              std::size_t most, std::atomic<std::size_t> &foundInAll)
{
    try {
        sql::Database db(path, true);
        // Each page is read once: a cache of a few pages serves as well as a large one, and the
        // parts together stay small beside the program.
        db.exec(QStringLiteral("PRAGMA cache_size = -128"));
        sql::Statement rows(db, select);
        rows.bind(1, part.first).bind(2, part.last);
        while (rows.step()) {
            // Column 0 is the rowid, so the searched fields start at 1.
            for (int column = 1; column <= columns; ++column) {
                // The type is asked before the bytes, since SQLite leaves it undefined once a
                // value has been converted.
                const int type = rows.columnType(column);
                if (type == SQLITE_NULL || (type == SQLITE_INTEGER && !search.mayBeInNumber()))
                    continue;
                const QByteArrayView text = rows.columnBytes(column);
                if (!text.isEmpty() && search.foundIn(text)) {
                    part.found.push_back(rows.columnInt(0));
                    // The counter is shared by the parts: with a limit of 100, the 101st match in
                    // all stops the part that found it, and the others stop at their own next
                    // match. The lists are then incomplete.
                    if (++foundInAll > most)
                        return;
                    // One matching field is enough; going on could list the same rowid twice.
                    break;
                }
            }
        }
    } catch (...) {
        part.failure = std::current_exception();
    }
}

} // namespace

std::optional<std::vector<std::int64_t>> rowidsHolding(const QString &path, const QString &sqlName,
                                                       const QStringList &columns, const WordSearch &search,
                                                       std::size_t most)
{
    // These bounds describe an empty range and stay so for a table without rows, where min and max
    // are NULL.
    std::int64_t low = 0;
    std::int64_t high = -1;
    {
        const sql::Database db(path, true);
        // Each bound a seek to an end of the table: min and max in one aggregate would walk it.
        sql::Statement bounds(
            db, QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)").arg(sqlName));
        if (bounds.step() && bounds.columnType(0) != SQLITE_NULL) {
            low = bounds.columnInt(0);
            high = bounds.columnInt(1);
        }
    }
    std::vector<std::int64_t> found;
    if (columns.isEmpty() || high < low)
        return found;
    const QString select = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid BETWEEN ?1 AND ?2")
                               .arg(columns.join(QLatin1Char(',')), sqlName);
    const auto span = std::uint64_t(high - low) + 1;
    // One part for each 65536 ids begun, up to the number of threads and kMostParts: a span of
    // 200000 gives 3 + 1 = 4 parts if the machine has as many threads. Gaps between rowids count
    // as well, so parts may hold unequal numbers of rows.
    const int count = int(
        std::clamp<std::uint64_t>(span / 65536 + 1, 1, std::clamp(QThread::idealThreadCount(), 1, kMostParts)));
    std::vector<Part> parts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With ids 1 to 200001 in 4 parts, each step is 50000: the first part is 1 to 50000, the
        // second 50001 to 100000. The last ends at high, 200001, and so takes in the remainder of
        // the division.
        parts[size_t(i)].first = low + std::int64_t(span / std::uint64_t(count) * std::uint64_t(i));
        parts[size_t(i)].last = i + 1 == count
            ? high
            : low + std::int64_t(span / std::uint64_t(count) * std::uint64_t(i + 1)) - 1;
    }
    std::atomic<std::size_t> foundInAll{0};
    {
        // A jthread joins when destroyed, so the end of this block waits for the readers, and the
        // parts, path and query they refer to outlive them. The search is copied into each thread.
        std::vector<std::jthread> readers;
        for (size_t i = 1; i < parts.size(); ++i)
            readers.emplace_back(readPart, std::ref(parts[i]), std::cref(path), std::cref(select), int(columns.size()),
                                 search, most, std::ref(foundInAll));
        // The calling thread reads the first part itself, so a small table starts no thread.
        readPart(parts[0], path, select, int(columns.size()), search, most, foundInAll);
    }
    // A failed read comes before the limit: the caller gets the exception even if too many rows
    // were found.
    for (const Part &part : parts) {
        if (part.failure)
            std::rethrow_exception(part.failure);
    }
    if (foundInAll > most)
        return std::nullopt;
    // Parts are joined in the order of their ranges, not in the order they finished.
    for (const Part &part : parts)
        found.insert(found.end(), part.found.begin(), part.found.end());
    return found;
}

} // namespace vocab::store
