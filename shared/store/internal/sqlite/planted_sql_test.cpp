// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table file from outside may carry SQL of its own: a trigger that wipes the table at the next
// insert, a view, code to load. None of it runs under the kit.
#include "shared/store/internal/sqlite/sqlite.h"

#include "shared/core/failure.h"
#include "shared/store/schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

namespace {

using vocab::store::sql::Database;
using vocab::store::sql::Statement;
using vocab::store::testing::WordBase;

// Fires on INSERT alone and deletes every row but the new one, so a run of it would leave three
// words as one. An unchanged count after a refused insert therefore shows both that the insert was
// not kept and that the trigger did not run.
const QString kWipe = QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON enru BEGIN "
                                     "DELETE FROM enru WHERE rowid <> NEW.rowid; END");

// Gives the message of a vocab::Failure, or a null string when the work finishes. An exception of
// another type is not caught here and fails the test.
QString failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const vocab::Failure &failure) {
        return failure.message();
    }
    return {};
}

// Counts through a second, read-only connection, so the answer is what the file holds and not what
// the connection under test has pending. An aggregate without GROUP BY yields exactly one row, so
// the result of the step needs no check.
qint64 wordCount(const WordBase &base)
{
    const Database db(base.wordFile(), true);
    Statement count(db, QStringLiteral("SELECT count(*) FROM enru"));
    count.step();
    return count.columnInt(0);
}

// Repeats the wording of Database::failIfRefused word for word, so a change to either has to be
// made in both. The pronoun is "them" as soon as more than one object is named.
QString refusal(const WordBase &base, const QString &objects, const QString &pronoun = QStringLiteral("it"))
{
    return QStringLiteral("%1 holds %2, which this kit did not make and will not run: nothing was written; "
                          "run voctool repair %3 to remove %4")
        .arg(base.wordFile(), objects, base.directory(), pronoun);
}

TEST(PlantedTrigger, RefusesTheWriteItWouldJoinNamingItAndRepair)
{
    const WordBase base(WordBase::numbered(3));
    Database(base.wordFile(), false).exec(kWipe);
    Database db(base.wordFile(), false);
    // Preparing and stepping both happen inside the lambda, so the failure is caught whichever of
    // the two raises it.
    const auto insert = [&] { Statement(db, QStringLiteral("INSERT INTO enru (Eword) VALUES ('new')")).step(); };
    EXPECT_EQ(failureOf(insert), refusal(base, QStringLiteral("the trigger wipe")));
    EXPECT_EQ(wordCount(base), 3);
    // An import goes through the same connection kind, inside its own transaction.
    EXPECT_EQ(failureOf([&] {
                  vocab::store::insertWords(base.directory(), {{4, "w", "с", {}}});
              }),
              refusal(base, QStringLiteral("the trigger wipe")));
    EXPECT_EQ(wordCount(base), 3);
}

TEST(PlantedTrigger, ReadsAndWritesItTakesNoPartInGoOn)
{
    const WordBase base(WordBase::numbered(3));
    Database(base.wordFile(), false).exec(kWipe);
    Database db(base.wordFile(), false);
    // An UPDATE does not set off an INSERT trigger, so SQLite compiles no action on its behalf and
    // the guard is never given its name. Refusal falls on single statements, not on the file as a
    // whole.
    Statement(db, QStringLiteral("UPDATE enru SET Rword = 'x' WHERE Npp = 1")).step();
    EXPECT_EQ(wordCount(base), 3);
}

// Another program plants it after this one prepared its statement: the statement is prepared
// again for the new schema when it runs, and meets the guard then.
TEST(PlantedTrigger, PlantedAfterTheStatementWasPreparedIsRefusedWhenItRuns)
{
    const WordBase base(WordBase::numbered(2));
    Database db(base.wordFile(), false);
    // The schema holds no trigger yet, so this preparation has nothing to refuse.
    Statement &insert = db.prepared(QStringLiteral("INSERT INTO enru (Eword) VALUES ('new')"));
    Database(base.wordFile(), false).exec(kWipe);
    EXPECT_EQ(failureOf([&] { insert.step(); }), refusal(base, QStringLiteral("the trigger wipe")));
    insert.reset();
    EXPECT_EQ(wordCount(base), 2);
}

// The guard goes by the name and not by what the body does, so even a trigger that merely selects
// 1 is refused. The names come in the order of compiling, BEFORE ahead of AFTER. The trigger named
// other waits for a DELETE, and the one inside second is itself denied, so it is not met.
TEST(PlantedTrigger, EveryTriggerTakingPartIsNamed)
{
    const WordBase base(WordBase::numbered(2));
    Database(base.wordFile(), false)
        .exec(QStringLiteral("CREATE TRIGGER first BEFORE INSERT ON enru BEGIN SELECT 1; END;"
                             "CREATE TRIGGER second AFTER INSERT ON enru BEGIN DELETE FROM enru; END;"
                             "CREATE TRIGGER other AFTER DELETE ON enru BEGIN SELECT 1; END;"));
    Database db(base.wordFile(), false);
    EXPECT_EQ(failureOf([&] { db.exec(QStringLiteral("INSERT INTO enru (Eword) VALUES ('new')")); }),
              refusal(base, QStringLiteral("the trigger first, the trigger second"), QStringLiteral("them")));
    EXPECT_EQ(wordCount(base), 2);
}

// The flash strip writes its option the way the editor writes a word: through a table.
TEST(PlantedTrigger, RefusesAnOptionWrittenThroughATable)
{
    const WordBase base;
    Database(base.optionFile(), false)
        .exec(QStringLiteral("CREATE TRIGGER spy AFTER INSERT ON blum BEGIN DELETE FROM blum; END"));
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("blum.db"));
    table.open();
    table.append();
    table.setFieldText(QStringLiteral("Bl"), QStringLiteral("Y"));
    // The row is appended and filled outside the checked call, so the refusal is expected from
    // post alone. The message is spelled out because refusal() names the word file, not the option
    // file.
    EXPECT_EQ(failureOf([&] { table.post(); }),
              QStringLiteral("%1 holds the trigger spy, which this kit did not make and will not run: nothing was "
                             "written; run voctool repair %2 to remove it")
                  .arg(base.optionFile(), base.directory()));
}

TEST(DefensiveConnection, KeepsTheSchemaRecordsAndCodeLoadingShut)
{
    const WordBase base(WordBase::numbered(1));
    Database db(base.wordFile(), false);
    for (const int option :
         {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION}) {
        int on = -1;
        // A value of -1 leaves the option as it is and just reports it. The variable starts at -1
        // too, so a call that reports nothing fails the check below.
        sqlite3_db_config(db.handle(), option, -1, &on);
        EXPECT_EQ(on, option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0) << option;
    }
    db.exec(QStringLiteral("PRAGMA writable_schema = ON"));
    EXPECT_NE(failureOf([&] { db.exec(QStringLiteral("UPDATE sqlite_master SET sql = 'x' WHERE name = 'er'")); }),
              QString());
    // The option read in the loop governs the C call; the SQL function has a switch of its own in
    // SQLite, so it is tried directly.
    EXPECT_NE(failureOf([&] { Statement(db, QStringLiteral("SELECT load_extension('libc.so.6')")).step(); }),
              QString());
}

} // namespace
