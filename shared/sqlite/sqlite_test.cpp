// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/sqlite/sqlite.h"

#include "shared/test_support/qt_print.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/stat.h>

namespace vocab::sqlite {
namespace {

std::int64_t count(const Database &db)
{
    Statement rows(db, QStringLiteral("SELECT count(*) FROM t"));
    rows.step();
    return rows.columnInt(0);
}

// The progress file is opened with create() at every start: the second open finds what the
// first one wrote.
TEST(SqliteDatabase, CreateMakesAMissingFileAndOpensAnExistingOneAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.db"));
    Database::create(path).exec(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1)"));
    Database again = Database::create(path);
    EXPECT_EQ(count(again), 1);
    EXPECT_FALSE(again.isReadOnly());
}

TEST(SqliteDatabase, InTransactionKeepsAllOfItsWorkOrNone)
{
    QTemporaryDir dir;
    Database db = Database::create(dir.filePath(QStringLiteral("own.db")));
    db.exec(QStringLiteral("CREATE TABLE t (x UNIQUE)"));
    inTransaction(db, [&] { db.exec(QStringLiteral("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)")); });
    EXPECT_THROW(inTransaction(db,
                               [&] {
                                   db.exec(QStringLiteral("INSERT INTO t VALUES (3)"));
                                   throw std::runtime_error("the work fails");
                               }),
                 std::runtime_error);
    EXPECT_THROW(
        inTransaction(db, [&] { db.exec(QStringLiteral("INSERT INTO t VALUES (4); INSERT INTO t VALUES (1)")); }),
        Error);
    EXPECT_EQ(count(db), 2);
    EXPECT_NO_THROW(db.exec(QStringLiteral("BEGIN; COMMIT"))) << "no transaction is left open";
}

// Opening a named pipe would wait for a writer for ever: it is refused at once, by its name.
TEST(SqliteDatabase, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.db"));
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    try {
        Database db(pipe, true);
        FAIL() << "opened";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Cannot open file %1: it is a named pipe, not a regular file").arg(pipe));
    }
}

} // namespace
} // namespace vocab::sqlite
