// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-table commands on a server base against the record locks of programs editing it.
#include "shared/store/internal/server/server_word_base.h"

#include "shared/store/backup.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_lock_holder_process.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vocab::store::testing {
namespace {

std::vector<WordRecord> recordsOf(const std::vector<StoredWord> &words)
{
    std::vector<WordRecord> records;
    records.reserve(words.size());
    for (const StoredWord &word : words)
        records.push_back(word.record);
    return records;
}

class ServerWholeTable : public ServerTest {};

TEST_F(ServerWholeTable, RestoreRepairAndUpdateWaitForTheEditorsRecordLocks)
{
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    const QTemporaryDir copies;
    const QString copy = QDir(copies.path()).filePath(QStringLiteral("copy.db"));
    const AnyBase made(BaseKind::Server, WordBase::numbered(3));
    const auto base = pg::openServerBase(made.databaseName());
    base->backUp(copy);
    made.add({{9, "ox", "бык", ""}});
    const std::vector<WordRecord> before = recordsOf(base->words());
    std::int64_t second = 0; // its row id, new at each restore

    const struct {
        const char *name;
        std::function<void()> run;
        std::vector<WordRecord> after;
    } cases[] = {
        {"restore", [&] { base->restore(copy); }, WordBase::numbered(3)},
        {"repair", [&] { base->repair(); }, before},
        {"update",
         [&] {
             base->changeWords({{second, "word2", "ещё", ""}}, {});
         },
         {{1, "word1", "слово1", "[w1]"},
          {2, "word2", "ещё", ""},
          {3, "word3", "слово3", "[w3]"},
          {9, "ox", "бык", ""}}},
    };
    const QString refused = QStringLiteral("A record of enru on %1 is being edited in another program (vocedit in "
                                           "input mode): end input there first, then try again; nothing was changed")
                                .arg(made.databaseName());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        base->restore(copy);
        made.add({{9, "ox", "бык", ""}});
        ASSERT_EQ(recordsOf(base->words()), before);
        second = base->words()[1].rowid;
        LockHolderProcess editor(made.connectionString(), QStringLiteral("enru"), second);
        EXPECT_EQ(failureOf(c.run), refused);
        EXPECT_EQ(recordsOf(base->words()), before) << "nothing changed";
        EXPECT_TRUE(QDir(rollingBackupFolder()).isEmpty()) << "no copy before a refused repair";
        editor.release();
        EXPECT_EQ(failureOf(c.run), QStringLiteral("(no failure)")) << "done once the lock is released";
        EXPECT_EQ(recordsOf(base->words()), c.after);
        QDir(rollingBackupFolder()).removeRecursively();
    }
}

TEST_F(ServerWholeTable, ALockOfAnotherTableOrAPlainAdditionDoesNotStopIt)
{
    const QTemporaryDir copies;
    const QString copy = QDir(copies.path()).filePath(QStringLiteral("copy.db"));
    const AnyBase made(BaseKind::Server, WordBase::numbered(2));
    const auto base = pg::openServerBase(made.databaseName());
    base->backUp(copy);
    {
        const LockHolderProcess option(made.connectionString(), QStringLiteral("blum"), 1);
        made.add({{9, "ox", "бык", ""}});
        base->restore(copy);
        EXPECT_EQ(recordsOf(base->words()), WordBase::numbered(2));
    }
    const LockHolderProcess editor(made.connectionString(), QStringLiteral("enru"), base->words()[0].rowid);
    base->insertWords({{7, "owl", "сова", ""}});
    EXPECT_EQ(base->words().size(), 3u) << "an addition touches no record an editor holds";
}

} // namespace
} // namespace vocab::store::testing
