// The editor on a server base whose server stops while a change is pending: "End Input" reports
// the failure and keeps the change; once the server is back the same click writes it.

#include "editor/testing/editor_rig.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/pg_test_server.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using vocab::store::Table;
using vocab::vocedit::testing::EditorRig;
using vocab::vocedit::testing::numberedWords;

TEST(EditorServerTest, APostWhileTheServerIsStoppedIsReportedAndKeptUntilItIsBack)
{
    if (const auto reason = vocab::store::testing::testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    vocab::store::testing::OwnServer server;
    {
        const vocab::store::pg::Connection connection(server.connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::insertServerWords(connection, numberedWords(3));
    }
    EditorRig rig({}, vocab::store::testing::defineAlias(server.uri()));
    rig.start();
    auto &form = rig.form();
    ASSERT_TRUE(rig.user().texts().isEmpty()) << rig.user().texts().join(u'|').toStdString();
    rig.click(form.Button1);
    rig.clickCell(1, 1);
    rig.type(QStringLiteral("changed"));

    server.halt();
    rig.click(form.Button2);
    ASSERT_EQ(rig.user().texts().size(), 1);
    EXPECT_TRUE(rig.user().texts().front().startsWith(u"Cannot write to ")) << rig.user().texts().front().toStdString();
    EXPECT_EQ(form.Table1.state(), Table::State::Edit) << "the record stays pending";
    EXPECT_EQ(form.Table1.fieldText(QStringLiteral("Eword")), QStringLiteral("changed"));

    server.resume();
    rig.click(form.Button2);
    EXPECT_EQ(rig.user().texts().size(), 1) << rig.user().texts().join(u'|').toStdString();
    EXPECT_EQ(form.Table1.state(), Table::State::Browse);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "changed", "word3"}));
}

} // namespace
