// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strip's tick on a school's servers: through PgBouncer's transaction pool, and from the
// replica while the primary is lost and after the replica is promoted.

#include "shared/frame/main_window.h"
#include "shared/store/connection_purpose.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_school.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"
#include "shared/strips/word_draw.h"

#include <gtest/gtest.h>

#include <optional>

namespace vocab::strip_tick {
namespace {

using store::testing::failureOf;

const std::string kNoFailure = "(no failure)";

class SchoolTick : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const auto reason = store::testing::testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
        m_school.emplace();
        if (const auto reason = m_school->skipReason())
            GTEST_SKIP() << reason->toStdString();
        store::testing::makeServerBase(m_school->primary(), store::testing::ServerTables::Words,
                                       store::testing::WordBase::numbered(5));
        m_school->awaitReplica();
        frame::clearEndRequest();
        // A strip's start-up gives this purpose before anything opens.
        store::setConnectionPurpose(store::ConnectionPurpose::Reading);
    }
    void TearDown() override { store::setConnectionPurpose(store::ConnectionPurpose::Writing); }
    store::testing::School &school() { return *m_school; }

private:
    std::optional<store::testing::School> m_school;
};

void startOn(testing::StripRig &rig, const QString &connection)
{
    rig.clockAdvances = true;
    rig.Table1.setDatabaseName(store::testing::defineAlias(connection));
    rig.Table1.setTableName(QStringLiteral("enru.DB"));
    startupDraw(rig.words);
}

// Ticks of two strips, one after the other, each through its own client connection of the pool
// (which discards every session's state after each transaction).
TEST_F(SchoolTick, StripsTickThroughTheTransactionPool)
{
    testing::StripRig first, second;
    startOn(first, school().transactionPool());
    startOn(second, school().transactionPool());
    for (int round = 0; round < 5; ++round) {
        for (testing::StripRig *rig : {&first, &second}) {
            const QString before = rig->Label1.text();
            EXPECT_EQ(failureOf([&] { tick(rig->words); }).toStdString(), kNoFailure) << "round " << round;
            EXPECT_TRUE(rig->Label1.text().startsWith(u"word")) << rig->Label1.text().toStdString();
            EXPECT_NE(rig->Label1.text(), before) << "a new word at every tick";
        }
    }
    EXPECT_FALSE(frame::endRequested());
}

TEST_F(SchoolTick, AStripOnBothServersTicksWithoutABoxWhenThePrimaryIsLostAndAfterThePromotion)
{
    testing::StripRig rig;
    startOn(rig, school().bothServers());
    EXPECT_EQ(failureOf([&] { tick(rig.words); }).toStdString(), kNoFailure);

    school().crashPrimary();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(failureOf([&] { tick(rig.words); }).toStdString(), kNoFailure) << "primary lost, tick " << i;
    school().promoteReplica();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(failureOf([&] { tick(rig.words); }).toStdString(), kNoFailure) << "promoted, tick " << i;
    EXPECT_TRUE(rig.Label1.text().startsWith(u"word")) << rig.Label1.text().toStdString();
    EXPECT_FALSE(frame::endRequested());
}

// A strip connected to the primary (its alias lets it take any server, the primary first) finds
// the session the crash ended before its next tick uses it, and that tick reads from the replica.
TEST_F(SchoolTick, AStripThatWasOnTheLostPrimaryTicksFromTheReplicaWithoutABox)
{
    testing::StripRig rig;
    startOn(rig, school().bothServers() + QStringLiteral("&target_session_attrs=any"));
    EXPECT_EQ(failureOf([&] { tick(rig.words); }).toStdString(), kNoFailure);
    ASSERT_EQ(store::testing::numberFromServer(school().primary(),
                                               QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE "
                                                              "datname = 'vocab' AND pid <> pg_backend_pid()")),
              1)
        << "the strip is on the primary";

    school().crashPrimary();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(failureOf([&] { tick(rig.words); }).toStdString(), kNoFailure) << "primary lost, tick " << i;
    EXPECT_TRUE(rig.Label1.text().startsWith(u"word")) << rig.Label1.text().toStdString();
    EXPECT_FALSE(frame::endRequested());
}

} // namespace
} // namespace vocab::strip_tick
