// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor beside another program on the same word table: record locks work across
// processes both ways, a reader sees what the editor has posted, and a record that the other
// program deleted or renumbered after the grid showed it is never changed or deleted in its
// place: the grid shows the table as it is now and the user hears why.

#include "editor/data_grid.h"
#include "editor/navigator_bar.h"
#include "editor/testing/editor_rig.h"
#include "editor/testing/peer.h"

#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using testing::peerProgram;
using testing::runPeer;

TEST(EditorProcessTest, TheEditorCannotChangeARecordAnotherProgramIsChanging)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    QProcess peer;
    peer.start(peerProgram(), {QStringLiteral("edit"), rig.directory(), QStringLiteral("1")});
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
    rig.press(Qt::Key_Up);                                                                   // posts
    EXPECT_EQ(runPeer(QStringLiteral("read"), rig.directory(), 2), QStringLiteral("typed"));
}

QStringList words(std::initializer_list<int> numbers)
{
    QStringList result;
    for (int number : numbers)
        result << QStringLiteral("word%1").arg(number);
    return result;
}

TEST(EditorProcessTest, TypingIntoARecordAnotherProgramDeletedChangesNoOtherRecord)
{
    EditorRig rig(numberedWords(5));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    ASSERT_EQ(rig.shownColumn(1), words({1, 2, 3, 4, 5}));
    ASSERT_EQ(runPeer(QStringLiteral("delete"), rig.directory(), 2), QStringLiteral("deleted"));

    rig.clickCell(2, 1); // the row still shows word3
    rig.type(QStringLiteral("A"));
    EXPECT_EQ(rig.user().texts(), QStringList({"Record was deleted by another user."}));
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Browse);
    EXPECT_EQ(rig.shownColumn(1), words({1, 2, 4, 5})); // the table as it is now
    EXPECT_EQ(rig.currentRow(), 2);
    rig.press(Qt::Key_Down);
    EXPECT_EQ(rig.storedWords(), words({1, 2, 4, 5}));

    // What the user types now goes where they see it.
    rig.press(Qt::Key_Up);
    EXPECT_EQ(rig.currentRow(), 2);
    rig.type(QStringLiteral("A"));
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Edit);
    rig.press(Qt::Key_Down);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "A", "word5"}));
}

TEST(EditorProcessTest, TypingIntoARecordAnotherProgramRenumberedFollowsItToItsPlace)
{
    EditorRig rig(numberedWords(5));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    ASSERT_EQ(rig.shownColumn(1), words({1, 2, 3, 4, 5}));
    ASSERT_EQ(runPeer(QStringLiteral("renumber"), rig.directory(), 1, QStringLiteral("99")),
              QStringLiteral("renumbered"));

    rig.clickCell(1, 1); // the row still shows word2 with its old number
    rig.type(QStringLiteral("A"));
    EXPECT_EQ(rig.user().texts(), QStringList({"Record was changed by another user."}));
    EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Browse);
    EXPECT_EQ(rig.shownColumn(1), words({1, 3, 4, 5, 2}));
    EXPECT_EQ(rig.currentRow(), 4); // the record the user chose, at its new place
    EXPECT_EQ(rig.currentText(0), QStringLiteral("99"));

    rig.type(QStringLiteral("B"));
    rig.press(Qt::Key_Up);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word3", "word4", "word5", "B"}));
}

TEST(EditorProcessTest, DeletingARecordAnotherProgramDeletedOrRenumberedDeletesNothing)
{
    const struct {
        const char *peer;
        const char *number;
        const char *message;
        QStringList stored;
    } cases[] = {
        {"delete", "", "Record was deleted by another user.", words({1, 2, 3, 5})},
        {"renumber", "99", "Record was changed by another user.", words({1, 2, 3, 5, 4})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.peer);
        EditorRig rig(numberedWords(5));
        rig.start();
        rig.click(rig.form().Button1);
        ASSERT_EQ(rig.shownColumn(1), words({1, 2, 3, 4, 5}));
        ASSERT_FALSE(runPeer(QLatin1String(c.peer), rig.directory(), 3, QLatin1String(c.number)).isEmpty());

        rig.clickCell(3, 1);                            // still showing word4
        rig.press(Qt::Key_Delete, Qt::ControlModifier); // "Delete record?" answered with OK
        EXPECT_EQ(rig.user().texts(), QStringList({"Delete record?", QLatin1String(c.message)}));
        EXPECT_EQ(rig.storedWords(), c.stored);
        EXPECT_EQ(rig.shownColumn(1), c.stored);
    }
}

} // namespace
} // namespace vocab::vocedit
