// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A server restarted by its administrator between two actions of a program: the first action
// once the server is back works, whichever way the restart ended the program's session.

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <optional>

using vocab::store::Table;
using vocab::store::pg::Connection;
using vocab::store::testing::defineAlias;
using vocab::store::testing::failureOf;
using vocab::store::testing::OwnServer;
using vocab::store::testing::testServerSkipReason;
using vocab::store::testing::WordBase;

namespace {

const std::string kNoFailure = "(no failure)";

// A server of the test's own holding three words, and an alias naming it. The parameter is
// pg_ctl's shutdown mode of the restart.
class ServerRestart : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        if (const auto reason = testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
        m_server.emplace();
        const Connection connection(m_server->connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::insertServerWords(connection, WordBase::numbered(3));
        m_alias = defineAlias(m_server->uri());
    }

    void restart() { m_server->restart(GetParam()); }

    // TABLE bound to the server's words, in INDEX order.
    void bind(Table &table, const QString &index = QStringLiteral("numpp")) const
    {
        table.setDatabaseName(m_alias);
        table.setTableName(QStringLiteral("enru.DB"));
        table.setIndexName(index);
    }

    QStringList englishWords() const
    {
        Table table(QStringLiteral("Check"));
        bind(table);
        table.open();
        QStringList words;
        for (table.first(); !table.eof(); table.next())
            words << table.fieldText(QStringLiteral("Eword"));
        return words;
    }

    std::optional<OwnServer> m_server;
    QString m_alias;
};

std::string modeName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Modes, ServerRestart, ::testing::Values("fast", "immediate"), modeName);

// The strips' tick: the table opened, counted, walked and closed again.
TEST_P(ServerRestart, TheFirstTickAfterARestartReads)
{
    EXPECT_EQ(englishWords(), (QStringList{"word1", "word2", "word3"}));
    restart();
    const std::string outcome = failureOf([&] {
                                    EXPECT_EQ(englishWords(), (QStringList{"word1", "word2", "word3"}));
                                }).toStdString();
    EXPECT_EQ(outcome, kNoFailure);
}

TEST_P(ServerRestart, AChangeBegunBeforeARestartIsWrittenByTheFirstPostAfterIt)
{
    Table editor(QStringLiteral("Table1"));
    bind(editor);
    editor.open();
    editor.next();
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed"));
    restart();
    EXPECT_EQ(failureOf([&] { editor.post(); }).toStdString(), kNoFailure);
    EXPECT_EQ(editor.state(), Table::State::Browse);
    EXPECT_EQ(englishWords(), (QStringList{"word1", "changed", "word3"}));
}

TEST_P(ServerRestart, ANewRecordBegunBeforeARestartIsWrittenOnceByTheFirstPostAfterIt)
{
    Table editor(QStringLiteral("Table1"));
    bind(editor);
    editor.open();
    editor.append();
    editor.setFieldText(QStringLiteral("Npp"), QStringLiteral("4"));
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("added"));
    restart();
    EXPECT_EQ(failureOf([&] { editor.post(); }).toStdString(), kNoFailure);
    EXPECT_EQ(englishWords(), (QStringList{"word1", "word2", "word3", "added"}));
}

// The editor's sort buttons and "Input Dates" close the table and open it again.
TEST_P(ServerRestart, TheFirstReopenAfterARestartShowsTheRecordsInItsOrder)
{
    Table editor(QStringLiteral("Table1"));
    bind(editor);
    editor.setReadOnly(true);
    editor.open();
    restart();
    editor.close();
    editor.setIndexName(QStringLiteral("er"));
    EXPECT_EQ(failureOf([&] { editor.open(); }).toStdString(), kNoFailure);
    EXPECT_EQ(editor.recordCount(), 3);
    EXPECT_EQ(editor.fieldText(QStringLiteral("Eword")), QStringLiteral("word1"));
}

TEST_P(ServerRestart, TheFirstChangeAfterARestartIsLockedAndWritten)
{
    Table editor(QStringLiteral("Table1"));
    bind(editor);
    editor.open();
    restart();
    EXPECT_EQ(failureOf([&] { editor.edit(); }).toStdString(), kNoFailure);
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed"));
    EXPECT_EQ(failureOf([&] { editor.post(); }).toStdString(), kNoFailure);
    EXPECT_EQ(englishWords(), (QStringList{"changed", "word2", "word3"}));
}

// A post cut off under way may have been applied with its answer lost; the user posts the kept
// change again. Here the first try's effect is made by another session, as the server would
// have applied it.
TEST_P(ServerRestart, APostPressedAgainAfterItsAnswerWasLostIsTakenAsWritten)
{
    Table editor(QStringLiteral("Table1"));
    bind(editor);
    editor.open();
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed"));
    restart();
    Connection(m_server->connectionString())
        .exec(QStringLiteral("first try"), QStringLiteral("UPDATE enru SET \"Eword\" = 'changed' WHERE \"Npp\" = 1"));
    EXPECT_EQ(failureOf([&] { editor.post(); }).toStdString(), kNoFailure);
    EXPECT_EQ(englishWords(), (QStringList{"changed", "word2", "word3"}));
}

} // namespace
