// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_record_lock.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_lock_holder_process.h"
#include "shared/store/testing/pg_test_server.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using vocab::store::pg::Connection;
using vocab::store::pg::ServerRecordLock;
using vocab::store::testing::failureOf;
using vocab::store::testing::LockHolderProcess;
using vocab::store::testing::ServerTest;

namespace {

// Checks who may hold the lock on a numbered record and what ends that hold. The tests make
// ServerRecordLock holders on one or two sessions, let one take an id and look at what another is
// told. They see a lock go by release, by a move to another id, with its holder, with its session
// and with its process, and at the end set record locks against a rewrite of the whole table.
// Outcomes are compared as text through failureOf, where "(no failure)" stands for success. The
// tables stay empty throughout, so an id can be locked without a record that bears it.
const QString kLocked = QStringLiteral("Record locked by another user");

class ServerLock : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone; without this check the
        // code below would go on to connect to a database.
        if (IsSkipped())
            return;
        // Each create function commits a transaction of its own, so the tests' later connections
        // see both tables.
        const Connection connection(database().connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::createServerOptionTable(connection);
    }
};

// Tries to take the lock until it is free or ten seconds are up; the message of the last try.
QString lockWithin10s(ServerRecordLock &lock, std::int64_t id)
{
    // The deadline is looked at only after a try, so the lock is tried at least once; with 20 ms
    // pauses that makes at most about 500 tries.
    const QDeadlineTimer deadline(10000);
    for (;;) {
        QString outcome = failureOf([&] { lock.lock(id); });
        // An outcome other than kLocked ends the wait at once, success and unexpected failure
        // alike, so a real error is reported and not retried until time runs out.
        if (outcome != kLocked || deadline.hasExpired())
            return outcome;
        QThread::msleep(20);
    }
}

} // namespace

TEST_F(ServerLock, ARecordLockedOnOneConnectionIsRefusedOnAnother)
{
    const Connection first(database().connectionString());
    const Connection second(database().connectionString());
    ServerRecordLock editor(first, QStringLiteral("enru"));
    ServerRecordLock other(second, QStringLiteral("enru"));
    // Shares the session of the holder above and differs from it in the table alone, so its
    // success on id 5 shows that the table is part of what is locked.
    ServerRecordLock otherTable(second, QStringLiteral("blum"));

    editor.lock(5);
    EXPECT_EQ(failureOf([&] { other.lock(5); }), kLocked);
    EXPECT_EQ(failureOf([&] { other.lock(6); }), QStringLiteral("(no failure)")) << "another record is free";
    EXPECT_EQ(failureOf([&] { otherTable.lock(5); }), QStringLiteral("(no failure)"))
        << "the same id in another table is free";

    editor.lock(7); // one record at a time: 5 is released
    EXPECT_EQ(editor.lockedId(), 7);
    EXPECT_EQ(failureOf([&] { other.lock(5); }), QStringLiteral("(no failure)"));
    EXPECT_EQ(failureOf([&] { other.lock(7); }), kLocked);
    editor.release();
    EXPECT_EQ(failureOf([&] { other.lock(7); }), QStringLiteral("(no failure)"));
}

TEST_F(ServerLock, TwoHoldersOnOneConnectionConflictAsTwoConnectionsDo)
{
    const Connection connection(database().connectionString());
    ServerRecordLock first(connection, QStringLiteral("enru"));
    ServerRecordLock second(connection, QStringLiteral("enru"));
    first.lock(1);
    // PostgreSQL does not set a session's own locks against each other, so a server lock conflict
    // alone cannot account for this refusal.
    EXPECT_EQ(failureOf([&] { second.lock(1); }), kLocked);
    {
        // The inner block destroys this holder before the next try, with no call to release().
        ServerRecordLock gone(connection, QStringLiteral("enru"));
        gone.lock(2);
    }
    EXPECT_EQ(failureOf([&] { second.lock(2); }), QStringLiteral("(no failure)")) << "a lock goes with its holder";
}

TEST_F(ServerLock, TheServerReleasesTheLocksOfAnEndedSession)
{
    const Connection other(database().connectionString());
    ServerRecordLock waiting(other, QStringLiteral("enru"));
    // Declared before the holder that is built on it, so that it is destroyed after the holder,
    // also when an ASSERT leaves the test early.
    auto victim = std::make_unique<Connection>(database().connectionString());
    auto holder = std::make_unique<ServerRecordLock>(*victim, QStringLiteral("enru"));
    holder->lock(3);
    ASSERT_EQ(failureOf([&] { waiting.lock(3); }), kLocked);

    // With a timeout, here 10000 ms, the function waits for the backend to end and returns true
    // only if it did.
    const auto ended = other.exec(QStringLiteral("terminate"), QStringLiteral("SELECT pg_terminate_backend($1, 10000)"),
                                  {victim->backendPid()});
    ASSERT_TRUE(ended.boolean(0, 0));
    EXPECT_EQ(lockWithin10s(waiting, 3), QStringLiteral("(no failure)"));
    // Only the start is compared, since the rest is the reason given for the lost connection.
    EXPECT_TRUE(failureOf([&] { holder->lock(4); }).startsWith(u"Cannot lock record 4 of enru: "))
        << "the ended session says so at its next lock";
    EXPECT_NO_THROW(holder.reset()) << "releasing on a lost session has nothing to do";
}

TEST_F(ServerLock, TheServerReleasesTheLocksOfAKilledProgram)
{
    // The refusal below needs record 9 to be held by the time this constructor returns.
    LockHolderProcess program(database().connectionString(), QStringLiteral("enru"), 9);

    const Connection connection(database().connectionString());
    ServerRecordLock editor(connection, QStringLiteral("enru"));
    EXPECT_EQ(failureOf([&] { editor.lock(9); }), kLocked);
    program.kill();
    // Polled, because the server frees the lock only once it has noticed that the other end is
    // gone.
    EXPECT_EQ(lockWithin10s(editor, 9), QStringLiteral("(no failure)")) << "the lock of the killed program is gone";
}

TEST_F(ServerLock, AMissingTableAndAnIdOutOfRangeAreNamed)
{
    const Connection connection(database().connectionString());
    // The table is checked on construction, before any id is locked.
    EXPECT_EQ(failureOf([&] { ServerRecordLock(connection, QStringLiteral("nosuch")); }),
              QStringLiteral("Table does not exist on the server: nosuch"));
    ServerRecordLock lock(connection, QStringLiteral("enru"));
    // The cast comes before the shift, as an int cannot be shifted by 40. The result,
    // 1099511627776, is far above 2147483647, the largest value of the integer column "id".
    EXPECT_EQ(failureOf([&] { lock.lock(std::int64_t(1) << 40); }),
              QStringLiteral("Cannot lock record 1099511627776 of enru: the id is out of range"));
    // A negative id fits the integer range, so it is accepted although no record has it.
    EXPECT_EQ(failureOf([&] { lock.lock(-1); }), QStringLiteral("(no failure)"));
}

// A command that rewrites the table holds its gate for its transaction: no record of that table
// is kLocked meanwhile, a record of another table is, and the command refuses a held lock.
TEST_F(ServerLock, NoRecordOfATableIsLockedWhileACommandRewritesIt)
{
    const Connection command(database().connectionString());
    const Connection editing(database().connectionString());
    ServerRecordLock editor(editing, QStringLiteral("enru"));
    ServerRecordLock option(editing, QStringLiteral("blum"));
    command.exec(QStringLiteral("begin"), QStringLiteral("BEGIN"));
    // The last argument is the name that the refusal further down shows to the user.
    vocab::store::pg::keepRecordLocksOff(command, QStringLiteral("enru"), QStringLiteral("enru on here"));
    EXPECT_EQ(
        failureOf([&] { editor.lock(1); }),
        QStringLiteral("enru is being rewritten as a whole by another program (voctool): try again when it is done"));
    EXPECT_EQ(failureOf([&] { option.lock(1); }), QStringLiteral("(no failure)"));
    command.exec(QStringLiteral("commit"), QStringLiteral("COMMIT"));
    // The editor keeps this lock from here on; the second half of the test depends on it.
    EXPECT_EQ(failureOf([&] { editor.lock(1); }), QStringLiteral("(no failure)")) << "free once it is done";

    command.exec(QStringLiteral("begin"), QStringLiteral("BEGIN"));
    EXPECT_EQ(failureOf([&] {
                  vocab::store::pg::keepRecordLocksOff(command, QStringLiteral("enru"), QStringLiteral("enru on here"));
              }),
              QStringLiteral("A record of enru on here is being edited in another program (vocedit in input mode): end "
                             "input there first, then try again; nothing was changed"));
    // The refused call leaves the transaction opened by BEGIN to its caller, who has to end it.
    command.exec(QStringLiteral("rollback"), QStringLiteral("ROLLBACK"));
}
