// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/sqlite.h"

#include "shared/core/failure.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using vocab::store::testing::WordBase;

// Another program holds the file locked for a write: a reader waits for the write to end and
// then reads what it wrote, rather than failing with "database is locked".
TEST(BusyWait, AReaderWaitsOutAnotherConnectionsWriteAndReadsItsResult)
{
    const WordBase base(WordBase::numbered(5));
    vocab::store::sql::Database writer(base.wordFile(), false);
    writer.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    writer.exec(QStringLiteral("DELETE FROM enru WHERE Npp > 2"));

    std::atomic<bool> reading = false;
    qint64 counted = -1;
    QString failure;
    std::thread reader([&] {
        try {
            vocab::store::sql::Database db(base.wordFile(), true);
            reading = true;
            vocab::store::sql::Statement count(db, QStringLiteral("SELECT count(*) FROM enru"));
            count.step();
            counted = count.columnInt(0);
        } catch (const vocab::Failure &error) {
            reading = true; // a failure to open the file
            failure = error.message();
        }
    });
    while (!reading)
        std::this_thread::yield();
    // Time for the reader to find the lock taken; should it come later, it reads at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    writer.exec(QStringLiteral("COMMIT"));
    reader.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(counted, 2);
}

// A failure says what was being done on which file, then SQLite's own reason.
TEST(SqliteFailure, NamesTheStatementAndTheFileBeforeSqlitesReason)
{
    using vocab::store::sql::Database;
    using vocab::store::sql::Error;
    using vocab::store::sql::Statement;
    const WordBase base(WordBase::numbered(1));
    Database db(base.wordFile(), true);
    const auto failureOf = [](const std::function<void()> &work) -> std::pair<QString, QString> {
        try {
            work();
        } catch (const Error &error) {
            return {error.message(), error.reason()};
        }
        return {};
    };
    const QString file = base.wordFile();
    const struct {
        const char *name;
        std::function<void()> work;
        QString message;
        QString reason;
    } cases[] = {
        {"prepare", [&] { Statement(db, QStringLiteral("SELECT absent FROM enru")); },
         QStringLiteral("Cannot prepare \"SELECT absent FROM enru\" on %1: no such column: absent").arg(file),
         QStringLiteral("no such column: absent")},
        {"step", [&] { Statement(db, QStringLiteral("DELETE FROM enru")).step(); },
         QStringLiteral("Cannot run \"DELETE FROM enru\" on %1: attempt to write a readonly database").arg(file),
         QStringLiteral("attempt to write a readonly database")},
        {"exec", [&] { db.exec(QStringLiteral("DROP TABLE nosuch")); },
         QStringLiteral("Cannot run \"DROP TABLE nosuch\" on %1: no such table: nosuch").arg(file),
         QStringLiteral("no such table: nosuch")},
        {"bind", [&] { Statement(db, QStringLiteral("SELECT ?1")).bind(2, std::int64_t(1)); },
         QStringLiteral("Cannot bind parameter 2 of \"SELECT ?1\" on %1: column index out of range").arg(file),
         QStringLiteral("column index out of range")},
    };
    for (const auto &c : cases) {
        const auto [message, reason] = failureOf(c.work);
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
}

} // namespace
