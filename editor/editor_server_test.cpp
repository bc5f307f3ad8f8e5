// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor on a server base whose server stops: "End Input" reports the failure and keeps the
// pending change, and once the server is back the same click writes it; a change that another
// program made meanwhile is never written over; "Переконнект" reports the failure, and once the
// server is back it reconnects and shows the base as it is now.

#include "editor/testing/editor_rig.h"
#include "editor/testing/peer.h"

#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/pg_test_server.h"

#include <QPushButton>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vocab::store::Table;
using vocab::vocedit::testing::EditorRig;
using vocab::vocedit::testing::numberedWords;

// The editor started on a server base of three records, on a server of the test's own.
class EditorServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const auto reason = vocab::store::testing::testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
        m_server.emplace();
        vocab::store::testing::makeServerBase(m_server->connectionString(), vocab::store::testing::ServerTables::Words,
                                              numberedWords(3));
        m_alias = vocab::store::testing::defineAlias(m_server->uri());
        m_rig.emplace(std::vector<vocab::store::WordRecord>{}, m_alias);
        m_rig->start();
        ASSERT_TRUE(m_rig->user().texts().isEmpty()) << m_rig->user().texts().join(u'|').toStdString();
    }

    std::optional<vocab::store::testing::OwnServer> m_server;
    QString m_alias;
    std::optional<EditorRig> m_rig;
};

TEST_F(EditorServerTest, APostWhileTheServerIsStoppedIsReportedAndKeptUntilItIsBack)
{
    vocab::store::testing::OwnServer &server = *m_server;
    EditorRig &rig = *m_rig;
    auto &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(1, 1);
    rig.type(QStringLiteral("changed"));

    server.halt();
    rig.click(form.Button2);
    ASSERT_EQ(rig.user().texts().size(), 1);
    EXPECT_TRUE(rig.user().texts().front().startsWith(u"Cannot connect to the server database: "))
        << rig.user().texts().front().toStdString();
    EXPECT_EQ(form.Table1.state(), Table::State::Edit) << "the record stays pending";
    EXPECT_EQ(form.Table1.fieldText(QStringLiteral("Eword")), QStringLiteral("changed"));

    server.resume();
    rig.click(form.Button2);
    EXPECT_EQ(rig.user().texts().size(), 1) << rig.user().texts().join(u'|').toStdString();
    EXPECT_EQ(form.Table1.state(), Table::State::Browse);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "changed", "word3"}));
}

// The lost connection ends the editor's record lock, and another program changes the record
// meanwhile (here it renumbers it, so it moves to the end).
TEST_F(EditorServerTest, AChangeAnotherProgramMadeWhileTheConnectionWasLostIsNeverWrittenOver)
{
    vocab::store::testing::OwnServer &server = *m_server;
    EditorRig &rig = *m_rig;
    auto &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(1, 1);
    rig.type(QStringLiteral("mine"));
    server.halt();
    server.resume();
    ASSERT_EQ(vocab::vocedit::testing::runPeer(QStringLiteral("renumber"), m_alias, 1, QStringLiteral("99")),
              QStringLiteral("renumbered"));

    // The editor finds the lost connection before it writes: the first End Input is refused
    // for what it is, the change of another program.
    rig.click(form.Button2);
    EXPECT_EQ(rig.user().texts(), QStringList{QStringLiteral("Record was changed by another user.")});
    EXPECT_EQ(rig.shownColumn(0), QStringList({"1", "3", "99"})) << "the record as it is now";
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "word3", "word2"}));
    EXPECT_EQ(rig.currentRow(), 2);
    EXPECT_FALSE(form.Button1->isEnabled()) << "still in input mode";

    const qsizetype said = rig.user().texts().size();
    rig.click(form.Button2);
    EXPECT_EQ(rig.user().texts().size(), said) << rig.user().texts().join(u'|').toStdString();
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word3", "word2"}));
}

TEST_F(EditorServerTest, AReconnectWhileTheServerIsStoppedFailsAndOnceItIsBackShowsTheBaseAsItIsNow)
{
    vocab::store::testing::OwnServer &server = *m_server;
    EditorRig &rig = *m_rig;
    auto &form = rig.form();

    server.halt();
    rig.click(form.Button8);
    ASSERT_EQ(rig.user().texts().size(), 1);
    EXPECT_TRUE(rig.user().texts().front().contains(u"Cannot connect to the server database: "))
        << rig.user().texts().front().toStdString();

    server.resume();
    vocab::store::testing::addServerWords(server.connectionString(), {numberedWords(4).back()});
    rig.click(form.Button8);
    ASSERT_EQ(rig.user().texts().size(), 2);
    EXPECT_EQ(rig.user().texts().back(), QStringLiteral("Переконнект прошел успешно."));
    EXPECT_TRUE(form.Table1.isOpen());
    EXPECT_EQ(form.Table1.recordCount(), 4) << "a record added while the editor was away";
}

} // namespace

// An administrator restarts the server between two of the user's actions; the parameter is
// pg_ctl's shutdown mode. The first action once the server is back works, without a box.
class EditorRestartTest : public EditorServerTest, public ::testing::WithParamInterface<const char *> {};

INSTANTIATE_TEST_SUITE_P(Modes, EditorRestartTest, ::testing::Values("fast", "immediate"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_P(EditorRestartTest, TheFirstEndInputAfterARestartWritesThePendingChange)
{
    EditorRig &rig = *m_rig;
    auto &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(1, 1);
    rig.type(QStringLiteral("changed"));
    m_server->restart(GetParam());
    rig.click(form.Button2);
    EXPECT_TRUE(rig.user().texts().isEmpty()) << rig.user().texts().join(u'|').toStdString();
    EXPECT_TRUE(form.Button1->isEnabled()) << "back in browse mode";
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "changed", "word3"}));
}

TEST_P(EditorRestartTest, TheFirstInputDatesAndSortOrderAfterARestartShowTheRecords)
{
    EditorRig &rig = *m_rig;
    auto &form = rig.form();
    m_server->restart(GetParam());
    rig.click(form.Button1);
    EXPECT_TRUE(rig.user().texts().isEmpty()) << rig.user().texts().join(u'|').toStdString();
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "word2", "word3"}));
    m_server->restart(GetParam());
    rig.click(form.Button4);
    EXPECT_TRUE(rig.user().texts().isEmpty()) << rig.user().texts().join(u'|').toStdString();
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "word2", "word3"}));
    EXPECT_FALSE(form.Button1->isEnabled()) << "still in input mode";
}
