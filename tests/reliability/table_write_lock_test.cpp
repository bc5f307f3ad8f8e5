// A command that replaces or rebuilds the word table (restore, repair) while another program is
// changing a record of it: refused, the base as it was, until that program lets the record go.

#include "tests/reliability/actor.h"
#include "tests/reliability/word_table.h"

#include "shared/store/backup.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/process_run.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

    for (const QStringList &command : {QStringList{"restore", base.directory(), copy}, QStringList{"repair", base.directory()}}) {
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

} // namespace
} // namespace vocab::reliability
