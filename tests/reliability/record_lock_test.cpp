// A record being changed by one program is locked against every other, and the lock goes when
// its holder posts or dies.

#include "actor.h"
#include "word_table.h"

#include "core/failure.h"
#include "store/testing/word_base.h"

#include <gtest/gtest.h>

namespace reliability {
namespace {

using vocab::store::Table;
using vocab::store::testing::WordBase;

enum class HolderEnd { Posts, IsKilled };

class RecordLockAcrossProcesses : public testing::TestWithParam<HolderEnd> {};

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
    EXPECT_EQ(table.state(), Table::State::Browse);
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
    change(table, 3, QStringLiteral("after the holder"));
    holder.stop();

    const WordState state = readWordState(base.directory());
    EXPECT_EQ(state.at(3), "after the holder");
    EXPECT_EQ(state.at(4), "beside the lock");
}

INSTANTIATE_TEST_SUITE_P(Ends, RecordLockAcrossProcesses, testing::Values(HolderEnd::Posts, HolderEnd::IsKilled),
                         [](const testing::TestParamInfo<HolderEnd> &info) {
                             return info.param == HolderEnd::Posts ? "HolderPosts" : "HolderIsKilled";
                         });

} // namespace
} // namespace reliability
