// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The collation extension in the sqlite3 shell, as a user of another SQLite tool loads it.

#include "shared/store/testing/word_base.h"
#include "shared/test_support/process_run.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using vocab::store::testing::WordBase;
using vocab::test_support::ProcessRun;

ProcessRun sqlite3(const QString &file, const QString &sql, bool load)
{
    QStringList arguments;
    if (load)
        arguments << "-cmd" << QStringLiteral(".load %1").arg(QStringLiteral(COLLATION_EXTENSION_PATH));
    arguments << file << sql;
    return vocab::test_support::runProcess(QStringLiteral("sqlite3"), arguments);
}

class CollationExtension : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("sqlite3").isEmpty())
            GTEST_FAIL() << "the sqlite3 shell is not installed (scripts/setup installs it)";
    }
};

TEST_F(CollationExtension, LetsTheShellWithoutItFailAsUsersSeeIt)
{
    const WordBase base({{1, "cat", "кот", ""}});
    const ProcessRun run = sqlite3(base.wordFile(), "INSERT INTO enru VALUES (2, 'dog', 'пёс', '')", false);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("no such collation sequence: vocab_nocase")) << run.err.toStdString();
}

TEST_F(CollationExtension, LoadedChecksRebuildsAnIndexAndSortsAsTheKit)
{
    const WordBase base(
        {{1, "ёж", "hedgehog", ""}, {2, "Жук", "beetle", ""}, {3, "ель", "fir", ""}, {4, "Ежевика", "blackberry", ""}});
    const ProcessRun run = sqlite3(base.wordFile(),
                                   "DROP INDEX er; CREATE INDEX er ON enru (Eword);"
                                   "INSERT INTO enru VALUES (5, 'ЁЛКА', 'spruce', NULL);"
                                   "PRAGMA integrity_check;"
                                   "SELECT group_concat(Eword, ' ') FROM (SELECT Eword FROM enru ORDER BY Eword);",
                                   true);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "ok\nЕжевика ель ёж ЁЛКА Жук\n");
}

TEST_F(CollationExtension, LoadedSortsAccentedLettersWithTheirBaseLetter)
{
    const WordBase base(
        {{1, "Zulu", "зулу", ""}, {2, "Éclair", "эклер", ""}, {3, "dog", "собака", ""}, {4, "eel", "угорь", ""}});
    const ProcessRun run = sqlite3(
        base.wordFile(), "SELECT group_concat(Eword, ' ') FROM (SELECT Eword FROM enru ORDER BY Eword);", true);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "dog Éclair eel Zulu\n");
}

} // namespace
