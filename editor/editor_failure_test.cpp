// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Failures the editor meets: a closed table, a reopen that fails, a record the store refuses and
// a write-protected table file. (A record another program is changing: editor_process_test.)

#include "editor/data_grid.h"
#include "editor/design_look.h"
#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/test_support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using State = vocab::store::Table::State;

// The mode buttons "Input Dates", "End Input", "EXIT" as enabled ("+") or not ("-").
QString modeButtons(const TForm1 &form)
{
    // The position in the string tells the button: "+-+" is browse mode with only "End Input"
    // disabled, "-+-" is input mode with only "End Input" enabled.
    QString flags;
    for (const QPushButton *button : {form.Button1, form.Button2, form.Button7})
        flags += button->isEnabled() ? u'+' : u'-';
    return flags;
}

// With no alias to resolve, the table is still closed when "End Input" is clicked. The click must
// report the closed dataset and leave the buttons and the read-only flag alone.
TEST(EditorFailureTest, EndInputOnAClosedTableFailsAndChangesNothing)
{
    EditorRig rig(numberedWords(2));
    // Both sources of aliases have to go before start(), which would otherwise find the table and
    // open it: the file in the working directory, and the one the environment variable names.
    QFile::remove(QStringLiteral("alias.dat"));
    qputenv("VOCAB_ALIASES", QDir(rig.directory()).filePath(QStringLiteral("no-aliases.ini")).toLocal8Bit());
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button2);
    // Two texts are expected by now, and the last one must be the click's own.
    ASSERT_EQ(rig.user().texts().size(), 2);
    EXPECT_EQ(rig.user().texts().last(), QStringLiteral("Table1: Cannot perform this operation on a closed dataset."));
    EXPECT_EQ(modeButtons(form), QStringLiteral("+++"));
    EXPECT_FALSE(form.Table1.isOpen());
    EXPECT_FALSE(form.Table1.readOnly());

    // "Input Dates" tries the declared alias, which names nothing here.
    rig.click(form.Button1);
    // One more text, naming the alias that could not be resolved; the failed attempt leaves the
    // table closed and all three buttons enabled.
    ASSERT_EQ(rig.user().texts().size(), 3);
    EXPECT_TRUE(rig.user().texts().last().contains(QStringLiteral("vocbase")));
    EXPECT_FALSE(form.Table1.isOpen());
    EXPECT_EQ(modeButtons(form), QStringLiteral("+++"));
    // The variable belongs to the whole process, so it is cleared to keep later tests from looking
    // for their aliases in the missing file.
    qunsetenv("VOCAB_ALIASES");
}

// The word file is renamed while the table is open, so the click on "Input Dates" closes the table
// and then cannot open it again. The controls must still show browse mode, and the grid must have
// no rows.
TEST(EditorFailureTest, AFailedReopenLeavesTheTableClosedAndTheControlsAsTheyWere)
{
    EditorRig rig(numberedWords(2));
    rig.start();
    TForm1 &form = rig.form();
    const QString hidden = rig.wordFile() + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(rig.wordFile(), hidden));
    rig.click(form.Button1);
    EXPECT_EQ(rig.user().texts().size(), 1);
    EXPECT_FALSE(form.Table1.isOpen());
    EXPECT_FALSE(form.Table1.readOnly()); // set before the reopen
    // Still the browse mode pattern: the buttons do not switch to input mode when the reopen
    // fails.
    EXPECT_EQ(modeButtons(form), QStringLiteral("+-+"));
    EXPECT_TRUE(form.DBGrid1->isReadOnly());
    EXPECT_EQ(form.DBGrid1->color(), clBtnFace());
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(rig.usableNavigatorButtons(), QString());

    // Putting the file back under its own name shows that the failure was not lasting: the next
    // reopen reads both records.
    ASSERT_TRUE(QFile::rename(hidden, rig.wordFile()));
    rig.click(form.Button4); // an index button opens it again
    EXPECT_TRUE(form.Table1.isOpen());
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "word2"}));
    // Still the one text from the failed reopen; the successful one added none.
    EXPECT_EQ(rig.user().texts().size(), 1);
}

// Ending input has to save the pending record first. When the store refuses it, the mode must not
// change and the typed text must not be lost.
TEST(EditorFailureTest, ARefusedRecordAtEndInputStaysPendingInInputMode)
{
    EditorRig rig(numberedWords(2));
    // The unique index makes the store itself refuse a duplicate: typing "word2" into row 0
    // collides with the second record. It is created before start(), while the editor does not
    // have the table open yet.
    vocab::store::testing::runOnTableFile(rig.wordFile(), QStringLiteral("CREATE UNIQUE INDEX refuse ON enru (Eword)"));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("word2"));
    rig.click(form.Button2);
    ASSERT_EQ(rig.user().texts().size(), 1);
    EXPECT_TRUE(rig.user().texts().first().contains(QStringLiteral("UNIQUE constraint failed")));
    // Input mode is kept, as are the white grid, the Edit state and the typed text, so the user
    // can correct the word or drop the change.
    EXPECT_EQ(modeButtons(form), QStringLiteral("-+-"));
    EXPECT_EQ(form.DBGrid1->color(), clWindow());
    EXPECT_EQ(form.Table1.state(), State::Edit);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word2"));

    rig.clickCell(0, 1);
    rig.press(Qt::Key_Escape); // drop it, then end input
    // With nothing left to save, the same click now succeeds, and the stored words show that the
    // refused text never reached the file.
    rig.click(form.Button2);
    EXPECT_EQ(modeButtons(form), QStringLiteral("+-+"));
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2"}));
}

// A base someone sent with a trigger that wipes the table at the next insert: the new record is
// refused with the trigger's name and the command that removes it, and stays pending.
TEST(EditorFailureTest, APlantedTriggerIsNamedAndRunsNot)
{
    EditorRig rig(numberedWords(3));
    // The trigger is planted before start(), so the table already carries it when the editor opens
    // the file.
    vocab::store::testing::runOnTableFile(
        rig.wordFile(),
        QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON enru BEGIN DELETE FROM enru WHERE rowid<>NEW.rowid; END"));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(0, 1);
    rig.press(Qt::Key_Insert);
    ASSERT_EQ(form.Table1.state(), State::Insert);
    rig.type(QStringLiteral("added"));
    rig.click(form.Button2);
    ASSERT_EQ(rig.user().texts().size(), 1);
    const QString message = rig.user().texts().first();
    EXPECT_TRUE(message.contains(QStringLiteral("the trigger wipe"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("voctool repair"))) << message.toStdString();
    EXPECT_EQ(form.Table1.state(), State::Insert);
    // Had the insert gone through and the trigger run, only "added" would be left; all three old
    // words show that neither happened.
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
}

// Input mode is only a state of the controls: the grid turns white and is not read-only, yet
// canModify() is false, and every way of starting a change has to respect that.
TEST(EditorFailureTest, AWriteProtectedTableTurnsWhiteInInputModeButTakesNoChange)
{
    EditorRig rig(numberedWords(2));
    QFile::setPermissions(rig.wordFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    EXPECT_EQ(form.DBGrid1->color(), clWindow());
    EXPECT_FALSE(form.DBGrid1->isReadOnly());
    EXPECT_FALSE(form.Table1.canModify());
    // The first record is current, so there is nowhere to go back to, and the buttons that change
    // records are unusable; only the two forward moves remain.
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("Next Last"));
    rig.clickCell(0, 1);
    // Typing still opens the cell, but its editor is read-only, so the letter is refused and the
    // word stays as it was.
    rig.type(QStringLiteral("x"));
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_TRUE(rig.openCell()->isReadOnly());
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("word1"));
    rig.press(Qt::Key_Escape);
    // Neither Insert nor Down on the last record may begin a new one: the state stays Browse and
    // the grid keeps its 2 rows.
    rig.press(Qt::Key_Insert);
    rig.press(Qt::Key_End, Qt::ControlModifier);
    rig.press(Qt::Key_Down);
    EXPECT_EQ(form.Table1.state(), State::Browse);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 2);
    // The keys are refused silently, without a message to the user.
    EXPECT_TRUE(rig.user().seen().isEmpty());
}

} // namespace
} // namespace vocab::vocedit
