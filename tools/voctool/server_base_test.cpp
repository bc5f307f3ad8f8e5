// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool on a server base named by an alias: create, export, and copy between a directory base
// and a server base, both ways, with the flash option going along.

#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/pg_lock_holder_process.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/files.h"
#include "shared/test_support/process_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vocab::store::testing::defineAlias;
using vocab::store::testing::LockHolderProcess;
using vocab::store::testing::runOnServer;
using vocab::store::testing::ServerDatabase;
using vocab::store::testing::ServerTest;
using vocab::store::testing::WordBase;

using ToolRun = vocab::test_support::ProcessRun;

// The alias file of this process ($VOCAB_ALIASES) goes to voctool with the environment.
ToolRun voctool(const QStringList &arguments)
{
    return vocab::test_support::runProcess(QStringLiteral(VOCTOOL_PATH), arguments);
}

// Reads Bl from the record that is current after opening, through the store and not through
// voctool, because the exports compared in these tests carry the word records but not this option.
// The name may be a directory or an alias.
QString flashOption(const QString &databaseName)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("blum.db"));
    table.open();
    return table.fieldValue(QStringLiteral("Bl")).toString();
}

// Adds nothing to ServerTest but a suite name of its own and a base for the fixture below.
class VoctoolServer : public ServerTest {};

// A server base of three records copied from a directory base, with the rolling copies kept in
// a folder of the test's own.
class VoctoolServerOfThreeWords : public VoctoolServer {
protected:
    void SetUp() override
    {
        VoctoolServer::SetUp();
        // The variable must be set before voctool first runs, since the child takes its
        // environment from this process.
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        server = defineAlias(database().uri());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // server base that was not filled.
        ASSERT_EQ(voctool({QStringLiteral("copy"), directory.directory(), server}).exitCode, 0);
    }

    const QTemporaryDir state;
    const WordBase directory{WordBase::numbered(3)};
    QString server;
};

TEST_F(VoctoolServer, CopiesADirectoryBaseToAServerBaseAndBackWhole)
{
    std::vector<vocab::store::WordRecord> records = WordBase::numbered(3);
    // The fourth record has a blank Npp and a blank Russian word. A copy that turned the blank
    // number into 0 would show in the export.
    records.push_back({std::nullopt, QStringLiteral("Ёж"), QString(), QStringLiteral("[jo]")});
    const WordBase directory(records);
    {
        // The option table is closed with this block, before voctool opens the same base in
        // another process.
        vocab::store::Table option(QStringLiteral("Table2"));
        option.setDatabaseName(directory.directory());
        option.setTableName(QStringLiteral("blum.db"));
        option.open();
        option.append();
        option.setFieldText(QStringLiteral("Bl"), QStringLiteral("Y"));
        option.post();
    }
    // The export of the source, taken before anything is copied, is the yardstick for the server
    // base, the way back and the backup.
    const ToolRun exported = voctool({QStringLiteral("export"), directory.directory()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    const QString server = defineAlias(database().uri());
    const ToolRun there = voctool({QStringLiteral("copy"), directory.directory(), server});
    ASSERT_EQ(there.exitCode, 0) << there.err.toStdString();
    EXPECT_EQ(there.out, QStringLiteral("copied 4 records from %1 to %2\n").arg(directory.directory(), server));
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, exported.out);
    EXPECT_EQ(flashOption(server), QStringLiteral("Y"));

    const QTemporaryDir scratch;
    // The folder does not exist yet; copy has to make it.
    const QString back = scratch.filePath(QStringLiteral("back"));
    const ToolRun home = voctool({QStringLiteral("copy"), server, back});
    ASSERT_EQ(home.exitCode, 0) << home.err.toStdString();
    EXPECT_EQ(voctool({QStringLiteral("export"), back}).out, exported.out);
    EXPECT_EQ(flashOption(back), QStringLiteral("Y"));

    // A backup of the server base is a table file a directory base reads as its own.
    const QTemporaryDir saved;
    // The backup is named enru.db so that its folder can be exported as a base. No blum.db lies
    // beside it, and the export does without one.
    const ToolRun backup = voctool({QStringLiteral("backup"), server, saved.filePath(QStringLiteral("enru.db"))});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    EXPECT_EQ(voctool({QStringLiteral("export"), saved.path()}).out, exported.out);

    // The second copy into the same server base must fail, and the export two checks below shows
    // that the failure left the four records alone.
    const ToolRun again = voctool({QStringLiteral("copy"), directory.directory(), server});
    EXPECT_EQ(again.exitCode, 1) << "a server base holds its tables already";
    EXPECT_TRUE(again.err.contains(u"already exists")) << again.err.toStdString();
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, exported.out) << "and keeps them as they were";
}

TEST_F(VoctoolServer, CreatesAnEmptyServerBaseOnce)
{
    const QString server = defineAlias(database().uri());
    const ToolRun made = voctool({QStringLiteral("create"), server});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(made.out, QStringLiteral("created an empty word base in the server database %1\n").arg(server));
    // An empty base exports as no text at all, not as a header or an empty line.
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, QString());
    const ToolRun twice = voctool({QStringLiteral("create"), server});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.err.contains(u"already exists")) << twice.err.toStdString();
}

TEST_F(VoctoolServer, ImportsAListIntoAServerBaseAndChecksIt)
{
    const QString server = defineAlias(database().uri());
    ASSERT_EQ(voctool({QStringLiteral("create"), server}).exitCode, 0);
    const QTemporaryDir scratch;
    const QString list = scratch.filePath(QStringLiteral("list.tsv"));
    vocab::test_support::writeFile(list, "7\tox\tбык\t[ɒks]\n");
    const ToolRun first = voctool({QStringLiteral("import"), server, list});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QStringLiteral("imported 1 records into %1\n").arg(server));
    // This list has two columns and no numbers. The largest Npp in the base is 7, so cat becomes 8
    // and its transcription stays blank.
    vocab::test_support::writeFile(list, "cat\tкот\n");
    ASSERT_EQ(voctool({QStringLiteral("import"), server, list}).exitCode, 0);
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, QStringLiteral("7\tox\tбык\t[ɒks]\n8\tcat\tкот\t\n"));

    EXPECT_EQ(voctool({QStringLiteral("check"), server}).exitCode, 0);
    // The third field is empty, so dog is stored with a blank Russian word. That is a warning with
    // exit status 3, not damage.
    vocab::test_support::writeFile(list, "9\tdog\t\n");
    ASSERT_EQ(voctool({QStringLiteral("import"), server, list}).exitCode, 0);
    const ToolRun blank = voctool({QStringLiteral("check"), server});
    EXPECT_EQ(blank.exitCode, 3);
    EXPECT_TRUE(blank.err.contains(u"the record Npp 9 (dog, -) has a blank Russian word")) << blank.err.toStdString();
    // The index is dropped behind voctool's back. The blank word is still in the table, yet the
    // exit status is now 1: damage outranks a warning.
    runOnServer(database().connectionString(), QStringLiteral("DROP INDEX er"));
    const ToolRun broken = voctool({QStringLiteral("check"), server});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains(u"Index not found: er")) << broken.err.toStdString();
}

TEST_F(VoctoolServer, UpdatesAServerBaseAsADirectoryBase)
{
    const QString server = defineAlias(database().uri());
    ASSERT_EQ(voctool({QStringLiteral("create"), server}).exitCode, 0);
    const QTemporaryDir scratch;
    const QString list = scratch.filePath(QStringLiteral("list.tsv"));
    vocab::test_support::writeFile(list, "1\tox\tбык\t[ɒks]\n2\tcat\tкот\t\n");
    ASSERT_EQ(voctool({QStringLiteral("import"), server, list}).exitCode, 0);
    // This list has no numbers, so cat is found by its English word and changed, while dog is new
    // and gets Npp 3.
    vocab::test_support::writeFile(list, "cat\tкошка\ndog\tсобака\n");
    const ToolRun update = voctool({QStringLiteral("import"), QStringLiteral("--update"), server, list});
    ASSERT_EQ(update.exitCode, 0) << update.err.toStdString();
    // The counts cover the lines of the list, not the records of the base: ox is not in the list,
    // so it is not among the unchanged.
    EXPECT_EQ(update.out, QStringLiteral("added 1, changed 1, left 0 unchanged in %1\n").arg(server));
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out,
              QStringLiteral("1\tox\tбык\t[ɒks]\n2\tcat\tкошка\t\n3\tdog\tсобака\t\n"));

    // Matched by its Npp, a record takes the list's English word on the server too.
    vocab::test_support::writeFile(list, "1\tOx\tвол\t[ɒks]\n");
    const ToolRun renamed = voctool({QStringLiteral("import"), QStringLiteral("--update"), server, list});
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    // Both words of the record differ from the list, but it is one record and counts as one
    // change.
    EXPECT_EQ(renamed.out, QStringLiteral("added 0, changed 1, left 0 unchanged in %1\n").arg(server));
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out,
              QStringLiteral("1\tOx\tвол\t[ɒks]\n2\tcat\tкошка\t\n3\tdog\tсобака\t\n"));
}

// A server base's rolling copy is named after its alias, for its user alone, and is another
// base's copy to a directory base.
TEST_F(VoctoolServerOfThreeWords, BacksUpByItsAliasIntoTheRollingCopiesAndNamesTheBaseInTheCopy)
{
    // Without a file name the backup goes to vocab/backups under XDG_STATE_HOME, which SetUp
    // pointed at the test's own folder.
    ASSERT_EQ(voctool({QStringLiteral("backup"), server}).exitCode, 0);
    const QDir backups(QDir(state.path()).filePath(QStringLiteral("vocab/backups")));
    const QStringList copies = backups.entryList(QDir::Files);
    // This also guards the calls of first() below, which need a list that is not empty.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies.first().startsWith(server + QLatin1Char('-'))) << copies.first().toStdString();
    // Qt reports the rights of the current user beside those of the owner. With the user bits
    // masked out, what is left must be read and write for the owner and nothing for group or
    // others, that is 0600.
    EXPECT_EQ(QFile::permissions(backups.filePath(copies.first()))
                  & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);

    // The directory base holds the same three words that the server base was filled from. The copy
    // is refused all the same: what counts is which base it was taken from, not what it contains.
    const ToolRun refused = voctool(
        {QStringLiteral("restore"), directory.directory(), backups.filePath(copies.first())});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("is a copy of another word base"))) << refused.err.toStdString();
    const ToolRun own = voctool({QStringLiteral("restore"), server, backups.filePath(copies.first())});
    EXPECT_EQ(own.exitCode, 0) << own.err.toStdString();
}

TEST_F(VoctoolServerOfThreeWords, RestoresAndRepairsAServerBaseByItsAlias)
{
    const QString before = voctool({QStringLiteral("export"), server}).out;
    const QTemporaryDir saved;
    const QString copy = saved.filePath(QStringLiteral("copy.db"));
    ASSERT_EQ(voctool({QStringLiteral("backup"), server, copy}).exitCode, 0);
    // Emptying the table directly on the server means that the records exported below can have
    // come only from the copy.
    runOnServer(database().connectionString(), QStringLiteral("DELETE FROM enru"));

    const ToolRun restored = voctool({QStringLiteral("restore"), server, copy});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, before);

    // With er gone, check must fail first; otherwise its success after the repair would prove
    // nothing.
    runOnServer(database().connectionString(), QStringLiteral("DROP INDEX er"));
    EXPECT_EQ(voctool({QStringLiteral("check"), server}).exitCode, 1);
    const ToolRun repaired = voctool({QStringLiteral("repair"), server});
    ASSERT_EQ(repaired.exitCode, 0) << repaired.err.toStdString();
    EXPECT_EQ(voctool({QStringLiteral("check"), server}).exitCode, 0);
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, before);
}

// Another program editing a record (as vocedit in input mode does) keeps the commands that
// rewrite the word table off until its change is done.
TEST_F(VoctoolServerOfThreeWords, RestoreRepairAndUpdateWaitForAnEditorsPendingChange)
{
    const QTemporaryDir saved;
    const QString copy = saved.filePath(QStringLiteral("copy.db"));
    // The backup is made before the lock is taken, because the restore in the list below needs a
    // finished copy.
    ASSERT_EQ(voctool({QStringLiteral("backup"), server, copy}).exitCode, 0);
    const QString list = saved.filePath(QStringLiteral("list.tsv"));
    // The line matches the record word2 and changes its Russian word. It has no transcription
    // column, so [w2] stays.
    vocab::test_support::writeFile(list, "2\tword2\tслово\n");
    const QString before = voctool({QStringLiteral("export"), server}).out;
    // The order matters for the second loop: the update comes last, since a restore after it would
    // bring the old word back.
    const QList<QStringList> commands{{QStringLiteral("restore"), server, copy},
                                      {QStringLiteral("repair"), server},
                                      {QStringLiteral("import"), QStringLiteral("--update"), server, list}};

    const std::int64_t edited = vocab::store::testing::numberFromServer(database().connectionString(),
                                                                        QStringLiteral("SELECT min(id) FROM enru"));
    // One held record of the table is enough to turn away all three commands. They do not wait for
    // it to be free but end with 1 and a message.
    LockHolderProcess editor(database().connectionString(), QStringLiteral("enru"), edited);
    for (const QStringList &command : commands) {
        const ToolRun refused = voctool(command);
        EXPECT_EQ(refused.exitCode, 1) << command.join(u' ').toStdString();
        EXPECT_TRUE(refused.err.contains(
            QStringLiteral(
                "A record of enru on %1 is being edited in another program (vocedit in input mode): end input "
                "there first, then try again; nothing was changed")
                .arg(server)))
            << refused.err.toStdString();
    }
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out, before) << "nothing changed";
    // The same three command lines must now succeed, which shows that the lock alone stood in
    // their way.
    editor.release();
    for (const QStringList &command : commands) {
        const ToolRun done = voctool(command);
        EXPECT_EQ(done.exitCode, 0) << command.join(u' ').toStdString() << ": " << done.err.toStdString();
    }
    // Restore and repair leave the records as they were, so the one difference is the update:
    // слово2 has become слово.
    EXPECT_EQ(voctool({QStringLiteral("export"), server}).out,
              QString(before).replace(QStringLiteral("\tслово2\t"), QStringLiteral("\tслово\t")));
}

} // namespace
