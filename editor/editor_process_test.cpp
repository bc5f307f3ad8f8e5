// The editor beside another program on the same word table: record locks work across
// processes both ways, and a reader sees what the editor has posted.

#include "data_grid.h"
#include "navigator_bar.h"
#include "testing/editor_rig.h"

#include "draw/testing/qt_print.h"
#include "store/table.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;

// The second program (testing/peer_main.cpp), run to its end.
QString runPeer(const QString &mode, const QString &directory, int position)
{
    QProcess peer;
    peer.start(QStringLiteral(VOCEDIT_PEER), {mode, directory, QString::number(position)});
    peer.closeWriteChannel();
    if (!peer.waitForFinished(20000))
        return QStringLiteral("<peer did not end>");
    return QString::fromUtf8(peer.readAllStandardOutput()).trimmed();
}

TEST(EditorProcessTest, TheEditorCannotChangeARecordAnotherProgramIsChanging)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    QProcess peer;
    peer.start(QStringLiteral(VOCEDIT_PEER), {QStringLiteral("edit"), rig.directory(), QStringLiteral("1")});
    ASSERT_TRUE(peer.waitForReadyRead(20000));
    ASSERT_EQ(peer.readLine().trimmed(), QByteArray("editing"));

    rig.clickCell(1, 1);
    rig.type(QStringLiteral("m"));
    EXPECT_EQ(rig.user().texts(), QStringList({"Record locked by another user."}));
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Browse);
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("word2")); // the typed text went back
    rig.click(form.DBNavigator1->button(NavigateButton::Edit));
    EXPECT_EQ(rig.user().texts().size(), 2);
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Browse);

    peer.write("\n"); // the other program drops its change, and with it the lock
    ASSERT_TRUE(peer.waitForFinished(20000));
    rig.clickCell(1, 1);
    rig.type(QStringLiteral("mine"));
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Edit);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("word2mine")); // the cell stayed open
}

TEST(EditorProcessTest, AnotherProgramCannotChangeTheRecordTheEditorIsChanging)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("mine"));
    ASSERT_EQ(form.Table1.state(), vocab::store::Table::State::Edit);
    EXPECT_EQ(runPeer(QStringLiteral("edit"), rig.directory(), 0), QStringLiteral("Record locked by another user"));
    EXPECT_EQ(runPeer(QStringLiteral("edit"), rig.directory(), 1), QStringLiteral("editing"));
}

TEST(EditorProcessTest, AReaderSeesThePostedChangeAtItsNextOpen)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(2, 1);
    rig.type(QStringLiteral("typed"));
    EXPECT_EQ(runPeer(QStringLiteral("read"), rig.directory(), 2), QStringLiteral("word3")); // not posted yet
    rig.press(Qt::Key_Up); // posts
    EXPECT_EQ(runPeer(QStringLiteral("read"), rig.directory(), 2), QStringLiteral("typed"));
}

} // namespace
} // namespace vocedit
