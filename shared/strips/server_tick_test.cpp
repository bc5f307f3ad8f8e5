// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strip's tick on a server base whose server goes away and comes back: the tick shows the
// store's message while it is gone, once per outage, and words again at the first tick once it
// is back.

#include "shared/frame/main_window.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"
#include "shared/strips/tick_guard.h"
#include "shared/strips/word_draw.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::strip_tick {
namespace {

using store::testing::failureOf;

TEST(ServerTick, ATickWhileTheServerIsDownShowsTheStoresMessageAndTheFirstTickOnceItIsBackShowsWords)
{
    if (const auto reason = store::testing::testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    frame::clearEndRequest();
    store::testing::OwnServer server;
    store::testing::makeServerBase(server.connectionString(), store::testing::ServerTables::Words,
                                   store::testing::WordBase::numbered(3));
    testing::StripRig rig;
    rig.clockAdvances = true;
    rig.Table1.setDatabaseName(store::testing::defineAlias(server.uri()));
    rig.Table1.setTableName(QStringLiteral("enru.DB"));
    startupDraw(rig.words);
    EXPECT_TRUE(rig.Label1.text().startsWith(u"word")) << rig.Label1.text().toStdString();

    server.halt();
    rig.Label1.clear();
    const QString message = failureOf([&] { tick(rig.words); });
    EXPECT_TRUE(message.startsWith(u"Cannot connect to the server database: ")) << message.toStdString();
    EXPECT_TRUE(rig.Label1.text().isEmpty());
    EXPECT_TRUE(failureOf([&] { tick(rig.words); }).startsWith(u"Cannot connect to the server database: "))
        << "and at every tick while it is gone";

    server.resume();
    EXPECT_EQ(failureOf([&] { tick(rig.words); }), QStringLiteral("(no failure)"));
    EXPECT_TRUE(rig.Label1.text().startsWith(u"word")) << rig.Label1.text().toStdString();
    EXPECT_TRUE(rig.Label2.text().startsWith(u"слово")) << rig.Label2.text().toStdString();
    EXPECT_FALSE(frame::endRequested());
}

} // namespace
} // namespace vocab::strip_tick

namespace vocab::strip_tick {
namespace {

// Ticks of a real timer through the strips' TickGuard while the server goes away and comes back
// twice; the parameter is how it goes away (a halt, or an administrator's restart of either
// mode with ticks still running).
class ServerOutage : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        if (const auto reason = store::testing::testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
        frame::clearEndRequest();
        m_server.emplace();
        store::testing::makeServerBase(m_server->connectionString(), store::testing::ServerTables::Words,
                                       store::testing::WordBase::numbered(3));
        rig.clockAdvances = true;
        rig.Table1.setDatabaseName(store::testing::defineAlias(m_server->uri()));
        rig.Table1.setTableName(QStringLiteral("enru.DB"));
        startupDraw(rig.words);
        QObject::connect(&rig.Timer1, &frame::Timer::timeout, &receiver, guard.wrap([this] {
            ++ticksRun;
            tick(rig.words);
            ++ticksWorked;
        }));
        rig.Timer1.setInterval(20);
    }

    // Takes the server away and back while the ticks run, with some ticks in between.
    void outage()
    {
        const int ran = ticksRun;
        if (QByteArray(GetParam()) == "halt") {
            m_server->halt();
            ASSERT_TRUE(QTest::qWaitFor([&] { return ticksRun >= ran + 5; }, 20000));
            m_server->resume();
        } else {
            m_server->restart(GetParam());
        }
        const int worked = ticksWorked;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticksWorked >= worked + 3; }, 20000)) << "ticks work again";
    }

    std::optional<store::testing::OwnServer> m_server;
    testing::StripRig rig;
    frame::testing::BoxAnswerer answerer;
    QObject receiver;
    TickGuard guard;
    int ticksRun = 0;
    int ticksWorked = 0;
};

INSTANTIATE_TEST_SUITE_P(Ways, ServerOutage, ::testing::Values("halt", "fast", "immediate"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_P(ServerOutage, AStripShowsAtMostOneBoxPerOutage)
{
    rig.Timer1.setEnabled(true);
    outage();
    const qsizetype afterFirst = answerer.seen().size();
    outage();
    rig.Timer1.setEnabled(false);
    EXPECT_LE(afterFirst, 1) << answerer.texts().join(u'|').toStdString();
    EXPECT_LE(answerer.seen().size() - afterFirst, 1) << answerer.texts().join(u'|').toStdString();
    if (QByteArray(GetParam()) == "halt") {
        EXPECT_EQ(answerer.seen().size(), 2) << "each outage is told";
    }
    EXPECT_TRUE(rig.Label1.text().startsWith(u"word")) << rig.Label1.text().toStdString();
}

} // namespace
} // namespace vocab::strip_tick
