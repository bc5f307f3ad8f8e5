// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A command that replaces or rebuilds the word table (restore, repair) while another program is
// changing a record of it: refused, the base as it was, until that program lets the record go.

#include "tests/reliability/actor.h"
#include "tests/reliability/word_table.h"

#include "shared/store/backup.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/process_run.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace vocab::reliability {
namespace {

using vocab::store::testing::WordBase;

test_support::ProcessRun voctool(const QStringList &arguments)
{
    return test_support::runProcess(QStringLiteral(VOCTOOL_PATH), arguments);
}

TEST(TableWriteLockAcrossProcesses, RestoreAndRepairWaitForTheEditorToEndItsChange)
{
    const WordBase base(WordBase::numbered(5));
    const QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("copy.db"));
    {
        const WordBase other(WordBase::numbered(9));
        vocab::store::backUpWordTable(other.directory(), copy);
    }
    Actor editor({"locker", base.directory(), "3"});
    ASSERT_EQ(editor.waitForLine("locked"), "locked");

    for (const QStringList &command :
         {QStringList{"restore", base.directory(), copy}, QStringList{"repair", base.directory()}}) {
        const test_support::ProcessRun refused = voctool(command);
        EXPECT_EQ(refused.exitCode, 1) << command.first().toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("A record of %1 is being edited in another program (vocedit in "
                                                        "input mode): end input there first, then try again; nothing "
                                                        "was changed")
                                             .arg(base.wordFile())))
            << refused.err.toStdString();
    }
    EXPECT_EQ(readWordState(base.directory()).size(), 5u);
    EXPECT_TRUE(QDir(base.directory()).entryList({"enru.db.*", "enru-before-repair-*"}).isEmpty());

    editor.send("post");
    ASSERT_EQ(editor.waitForLine("posted"), "posted");
    const test_support::ProcessRun restored = voctool({"restore", base.directory(), copy});
    EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    const WordState state = readWordState(base.directory());
    EXPECT_EQ(state.size(), 9u);
    EXPECT_EQ(state.at(3), "word3");
    editor.stop();
}

// Killed at any moment, a restore leaves the base whole, old or new, its temporary directory
// as it was, and at most a folder of its own beside the table, which the next restore removes.
TEST(RestoreKilled, LeavesTheOldTableOrTheNewOneWholeAndNothingInTheTemporaryDirectory)
{
    constexpr int kKills = 20;
    const WordBase base(WordBase::numbered(5));
    const QTemporaryDir folder;
    // Each run restores the copy that differs from what the base holds, so its outcome shows.
    const std::map<std::size_t, QString> copies{{5, QDir(folder.path()).filePath(QStringLiteral("small.db"))},
                                                {20000, QDir(folder.path()).filePath(QStringLiteral("large.db"))}};
    vocab::store::backUpWordTable(base.directory(), copies.at(5));
    {
        const WordBase other(WordBase::numbered(20000));
        vocab::store::backUpWordTable(other.directory(), copies.at(20000));
    }
    const QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    std::mt19937 random(20270101);
    int replaced = 0;
    int leftovers = 0;
    std::size_t records = 5;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        const std::size_t next = records == 5 ? 20000 : 5;
        QProcess restore;
        restore.setProcessEnvironment(environment);
        restore.start(QStringLiteral(VOCTOOL_PATH), {QStringLiteral("restore"), base.directory(), copies.at(next)});
        ASSERT_TRUE(restore.waitForStarted(30000));
        // The fault itself: a kill at any point of the run, from its start to past its end.
        QThread::usleep(random() % 120000);
        restore.kill();
        ASSERT_TRUE(restore.waitForFinished(30000));

        const std::size_t found = readWordState(base.directory()).size();
        ASSERT_TRUE(found == records || found == next) << found << " records";
        replaced += found == next ? 1 : 0;
        records = found;
        leftovers += QDir(base.directory()).entryList({QStringLiteral("enru.db.restoring-*")}, QDir::Dirs).isEmpty()
            ? 0
            : 1;
        EXPECT_TRUE(QDir(temporary.path()).isEmpty());
        const test_support::ProcessRun check = voctool({"check", base.directory()});
        EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    }
    const test_support::ProcessRun last = voctool({"restore", base.directory(), copies.at(5)});
    EXPECT_EQ(last.exitCode, 0) << last.err.toStdString();
    EXPECT_TRUE(QDir(base.directory()).entryList({QStringLiteral("enru.db.restoring-*")}, QDir::Dirs).isEmpty());
    RecordProperty("kills", kKills);
    RecordProperty("kills_after_the_swap", replaced);
    RecordProperty("kills_that_left_a_folder", leftovers);
}

} // namespace
} // namespace vocab::reliability
