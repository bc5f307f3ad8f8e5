// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/sqlite/sqlite.h"

#include "shared/test_support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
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

QString rows(const Database &db)
{
    Statement all(db, QStringLiteral("SELECT group_concat(x, ' ') FROM (SELECT x FROM t ORDER BY rowid)"));
    all.step();
    return all.columnText(0);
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

// A write into a file nobody will read again would be lost without a word: once the file at the
// path is another one, or none, every write fails, and nothing reaches the file left behind.
TEST(SqliteDatabase, AWriteFailsOnceTheFileAtThePathIsNoLongerTheOneOpen)
{
    const auto removeIt = [](const QString &path) { ASSERT_TRUE(QFile::remove(path)); };
    const auto putAnotherInItsPlace = [](const QString &path) {
        const QString other = path + QStringLiteral(".other");
        Database::create(other).exec(QStringLiteral("CREATE TABLE t (x)"));
        ASSERT_EQ(::rename(other.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
    };
    const auto moveItAway = [](const QString &path) {
        ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".old")));
    };
    const std::function<void(const QString &)> changes[] = {removeIt, putAnotherInItsPlace, moveItAway};
    for (const auto &change : changes) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("own.db"));
        Database db = Database::create(path);
        db.exec(QStringLiteral("CREATE TABLE t (x)"));
        change(path);
        try {
            Statement(db, QStringLiteral("INSERT INTO t VALUES (1)")).step();
            FAIL() << "written";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.message(),
                      QStringLiteral("The file %1 has been replaced or removed since it was opened; "
                                     "open it again to see the file that is there now")
                          .arg(path));
        }
        EXPECT_EQ(count(db), 0) << "nothing went into the file left behind";
        EXPECT_EQ(Statement(db, QStringLiteral("SELECT count(*) FROM t")).step(), true) << "reads go on";
    }
}

// SQLite leaves a moved file's write-ahead log beside the path when it closes: a copy put in the
// file's place must not read the old file's pages from it.
TEST(SqliteDatabase, ACopyPutInPlaceOfAFileInWalModeReadsAsItWasOnceTheConnectionCloses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.db"));
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    for (const QString &file : {path, copy}) {
        Database db = Database::create(file);
        db.exec(QStringLiteral("PRAGMA journal_mode = WAL; CREATE TABLE t (x)"));
        Statement(db, QStringLiteral("INSERT INTO t VALUES (?)")).bind(1, QVariant(file)).step();
    }
    for (const bool writeFirst : {false, true}) {
        SCOPED_TRACE(writeFirst ? "a write found it replaced" : "closed at once");
        {
            Database db(path, false);
            Statement(db, QStringLiteral("INSERT INTO t VALUES ('lost')")).step();
            ASSERT_TRUE(QFile::copy(copy, path + QStringLiteral(".new")));
            ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                               QFile::encodeName(path).constData()),
                      0);
            if (writeFirst) {
                EXPECT_THROW(Statement(db, QStringLiteral("INSERT INTO t VALUES ('lost')")).step(), Failure);
            }
        }
        EXPECT_EQ(rows(Database(path, true)), copy);
    }
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Writes BYTES over the file at PATH in place: the same file, as a copy over it leaves it.
void writeOver(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The file written by another program is still the one open: a write goes on, and sees what the
// other one wrote, even where SQLite alone would take its cache for good.
TEST(SqliteDatabase, AWriteGoesOnInTheSameFileAndSeesWhatAnotherProgramWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("own.db"));
    Database db = Database::create(path);
    db.exec(QStringLiteral("CREATE TABLE t (x)"));
    Statement(db, QStringLiteral("INSERT INTO t VALUES ('first')")).step();
    Statement(Database(path, false), QStringLiteral("INSERT INTO t VALUES ('other')")).step();
    Statement(db, QStringLiteral("INSERT INTO t VALUES ('second')")).step();
    EXPECT_EQ(rows(db), QStringLiteral("first other second"));

    // A copy whose change counter matches the one of the pages this connection has cached.
    const QString copy = dir.filePath(QStringLiteral("copy.db"));
    writeOver(copy, bytesOf(path));
    Statement(db, QStringLiteral("INSERT INTO t VALUES ('lost')")).step();
    Statement(Database(copy, false), QStringLiteral("INSERT INTO t VALUES ('copied')")).step();
    writeOver(path, bytesOf(copy));
    Statement(db, QStringLiteral("INSERT INTO t VALUES ('third')")).step();
    EXPECT_EQ(rows(db), QStringLiteral("first other second copied third"));
}

} // namespace
} // namespace vocab::sqlite
