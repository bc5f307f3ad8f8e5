// The strip's tick on a server base whose server goes away and comes back: the tick shows the
// store's message while it is gone and words again at the first tick once it is back.

#include "shared/frame/main_window.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/strip_tick/testing/strip_rig.h"
#include "shared/strip_tick/word_draw.h"

#include <gtest/gtest.h>

namespace vocab::strip_tick {
namespace {

using store::testing::failureOf;

TEST(ServerTick, ATickWhileTheServerIsDownShowsTheStoresMessageAndTheFirstTickOnceItIsBackShowsWords)
{
    if (const auto reason = store::testing::testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    frame::clearEndRequest();
    store::testing::OwnServer server;
    {
        const store::pg::Connection connection(server.connectionString());
        store::pg::createServerWordTable(connection);
        store::pg::insertServerWords(connection, store::testing::WordBase::numbered(3));
    }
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
