// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A record being changed by one program is locked against every other, and the lock goes when
// its holder posts or dies.

#include "tests/reliability/actor.h"
#include "tests/reliability/word_table.h"

#include "shared/core/failure.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/word_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vocab::reliability {
namespace {

using vocab::store::Table;
using vocab::store::testing::WordBase;

// How the lock ends: the value chooses both the branch the test takes and the word expected in
// record 3 afterwards, "held" after a post and "word3" after a kill.
enum class HolderEnd { Posts, IsKilled };

class RecordLockAcrossProcesses : public testing::TestWithParam<HolderEnd> {};

// Asserts by not throwing: if the record is still locked, edit() raises a Failure that nothing
// here catches, and the test fails.
void change(Table &table, int npp, const QString &english)
{
    goToNpp(table, npp);
    table.edit();
    table.setFieldText(QStringLiteral("Eword"), english);
    table.post();
}

TEST_P(RecordLockAcrossProcesses, KeepsOthersOffTheRecordUntilTheHolderLetsGo)
{
    const WordBase base(WordBase::numbered(5));
    Actor holder({"locker", base.directory(), "3"});
    // The wait sets the order between the two processes. Without it the edit below could come
    // before the holder has its lock, and would then succeed.
    ASSERT_EQ(holder.waitForLine("locked"), "locked");

    Table table(QStringLiteral("Table1"));
    openWordTable(table, base.directory());
    goToNpp(table, 3);
    try {
        table.edit();
        FAIL() << "a locked record could be changed";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), "Record locked by another user");
    }
    // The refused edit must leave the table browsing, since the same table goes on to move and
    // edit in the next step.
    EXPECT_EQ(table.state(), Table::State::Browse);
    // Record 4 is changed while record 3 is still held, which shows that the lock covers one
    // record and not the whole table.
    change(table, 4, QStringLiteral("beside the lock"));

    if (GetParam() == HolderEnd::Posts) {
        holder.send("post");
        EXPECT_EQ(holder.waitForLine("posted"), "posted");
    } else {
        holder.kill();
    }
    goToNpp(table, 3);
    // The holder's change is in the file once posted and gone with a killed holder.
    EXPECT_EQ(table.fieldText("Eword"), GetParam() == HolderEnd::Posts ? "held" : "word3");
    // This edit is the proof that the lock is gone, whichever way the holder ended.
    change(table, 3, QStringLiteral("after the holder"));
    holder.stop();

    // Reads through a newly opened table, so the result doesn't rest on what the table above holds
    // in memory.
    const WordState state = readWordState(base.directory());
    EXPECT_EQ(state.at(3), "after the holder");
    EXPECT_EQ(state.at(4), "beside the lock");
}

INSTANTIATE_TEST_SUITE_P(Ends, RecordLockAcrossProcesses, testing::Values(HolderEnd::Posts, HolderEnd::IsKilled),
                         [](const testing::TestParamInfo<HolderEnd> &info) {
                             return info.param == HolderEnd::Posts ? "HolderPosts" : "HolderIsKilled";
                         });

// Other SQLite tools can give records a rowid of 0 or below; such records lock like any other,
// each apart from its neighbours, also at the ends of the 64-bit range.
TEST(RecordLockOfAnyRowid, KeepsOthersOffThatRecordOnlyAcrossProcesses)
{
    const WordBase base;
    const std::int64_t rowids[] = {std::numeric_limits<std::int64_t>::min(), -1, 0, 1,
                                   std::numeric_limits<std::int64_t>::max()};
    for (int npp = 1; npp <= 5; ++npp)
        vocab::store::testing::runOnTableFile(
            base.wordFile(), QStringLiteral("INSERT INTO enru (rowid, Npp, Eword) VALUES (?1, ?2, ?3)"),
            {qlonglong(rowids[npp - 1]), qlonglong(npp), QStringLiteral("word%1").arg(npp)});
    for (const int held : {1, 2, 3}) {
        Actor holder({"locker", base.directory(), QString::number(held)});
        ASSERT_EQ(holder.waitForLine("locked"), "locked");
        Table table(QStringLiteral("Table1"));
        openWordTable(table, base.directory());
        for (int npp = 1; npp <= 5; ++npp) {
            goToNpp(table, npp);
            if (npp == held) {
                EXPECT_THROW(table.edit(), vocab::Failure) << "Npp " << npp << " is held";
                continue;
            }
            table.edit();
            table.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed beside %1").arg(held));
            table.post();
        }
        holder.send("post");
        EXPECT_EQ(holder.waitForLine("posted"), "posted");
        holder.stop();
        const WordState state = readWordState(base.directory());
        for (int npp = 1; npp <= 5; ++npp)
            EXPECT_EQ(state.at(npp),
                      npp == held ? QStringLiteral("held") : QStringLiteral("changed beside %1").arg(held));
    }
}

} // namespace
} // namespace vocab::reliability
