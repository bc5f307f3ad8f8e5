// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid in both modes: opening cells, the first change, saving and dropping the pending
// record by keys, clicks and focus, and what browse mode refuses.

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <exception>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using Answer = vocab::frame::testing::BoxAnswerer::Answer;
using State = vocab::store::Table::State;

// These tests drive a real form through simulated clicks and keys, then compare the table's state,
// what the grid shows and the words in the store. Typed text travels in steps: from the open cell
// into the pending record, and from there into the store once that record is settled. The three
// are checked separately because a change can have reached one and not yet the next. Apart from
// the empty-table test, each test works on its own three numbered records, so row 2 is the last
// one at the start.
RecordMark markOf(const TForm1 &form, int row)
{
    return RecordMark(form.DataSource1.headerData(row, Qt::Vertical, kRecordMarkRole).toInt());
}

class EditorGridTest : public ::testing::Test {
protected:
    // The form starts on a read-only table; Button1 reopens it writable. Tests of browse mode call
    // rig.start() alone.
    void inputMode()
    {
        rig.start();
        rig.click(form.Button1);
    }
    State state() const { return form.Table1.state(); }

    // Must stay declared before form, which is bound to the rig's window when the fixture is
    // built.
    EditorRig rig{numberedWords(3)};
    TForm1 &form = rig.form();
};

TEST_F(EditorGridTest, BrowseModeOpensCellsReadOnlyAndAddsOrDeletesNothing)
{
    rig.start();
    // Rows and columns count from 0. Column 0 holds the number, column 1 the word and column 2 its
    // translation, so this is "word1".
    rig.clickCell(0, 1);
    // The key opens the cell but its character is not taken: the text is still "word1" below.
    rig.type(QStringLiteral("x"));
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_TRUE(rig.openCell()->isReadOnly());
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("word1"));
    // Read-only text can still be selected.
    rig.openCell()->selectAll();
    EXPECT_EQ(rig.openCell()->selectedText(), QStringLiteral("word1"));
    rig.press(Qt::Key_Escape);
    EXPECT_EQ(rig.openCell(), nullptr);
    rig.press(Qt::Key_F2);
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_TRUE(rig.openCell()->isReadOnly());
    rig.press(Qt::Key_Escape);

    // Neither key may change the table here, and Ctrl+Delete must not even ask: the list of boxes
    // seen is checked to be empty at the end.
    rig.press(Qt::Key_Insert);
    rig.press(Qt::Key_Delete, Qt::ControlModifier);
    rig.press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(rig.currentRow(), 2);
    // In input mode, Down on the last record and Tab past its last column would both append a
    // record. End goes to the last column first so that Tab is tried at that very edge.
    rig.press(Qt::Key_Down);
    rig.press(Qt::Key_End);
    rig.press(Qt::Key_Tab);
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(rig.currentRow(), 2);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
    EXPECT_TRUE(rig.user().seen().isEmpty());
    // The last record is current, so Next and Last are off as well as the buttons that edit.
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("First Prior"));
}

TEST_F(EditorGridTest, TheFirstTypedCharacterOpensTheCellAndMakesTheRecordPending)
{
    inputMode();
    rig.clickCell(1, 1);
    EXPECT_EQ(markOf(form, 1), RecordMark::Current);
    // Typing replaces the old text instead of adding to it: the cell reads "zebra", not
    // "word2zebra".
    rig.type(QStringLiteral("zebra"));
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("zebra"));
    EXPECT_EQ(state(), State::Edit);
    EXPECT_EQ(markOf(form, 1), RecordMark::Editing);
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("First Prior Next Last Insert Delete Post Cancel Refresh"));
    // Button2's handler settles the pending record before it closes the table. The order matters,
    // since closing drops a pending record.
    rig.click(form.Button2); // the text of the open cell is saved
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "zebra", "word3"}));
}

TEST_F(EditorGridTest, F2AndEnterOpenWithoutChangeAndEnterHandsTheTextOver)
{
    inputMode();
    rig.clickCell(0, 2);
    rig.press(Qt::Key_F2);
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_FALSE(rig.openCell()->isReadOnly());
    // Opening a cell is not yet a change; Return on unchanged text closes it with the record still
    // untouched.
    EXPECT_EQ(state(), State::Browse);
    rig.press(Qt::Key_Return);
    EXPECT_EQ(rig.openCell(), nullptr);
    EXPECT_EQ(state(), State::Browse);
    rig.press(Qt::Key_Enter);
    ASSERT_NE(rig.openCell(), nullptr);
    // Puts the cursor behind the existing text, so that "s" is added to "слово1" and does not
    // replace it.
    rig.press(Qt::Key_End);
    rig.type(QStringLiteral("s"));
    rig.press(Qt::Key_Return);
    EXPECT_EQ(rig.openCell(), nullptr);
    // Return hands the text to the pending record but does not save that record.
    EXPECT_EQ(state(), State::Edit);
    EXPECT_EQ(rig.currentText(2), QStringLiteral("слово1s"));
    EXPECT_TRUE(form.Table1.modified());
}

TEST_F(EditorGridTest, EscRestoresAChangedCellThenDropsTheRecord)
{
    inputMode();
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("first"));
    rig.press(Qt::Key_Return);
    rig.press(Qt::Key_Right);
    rig.type(QStringLiteral("second"));
    // With a cell open, Esc undoes that cell only. "second" is lost, while "first", already handed
    // over by Return, stays in the pending record.
    rig.press(Qt::Key_Escape);
    EXPECT_EQ(rig.openCell(), nullptr);
    EXPECT_EQ(state(), State::Edit);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("first"));
    EXPECT_EQ(rig.currentText(2), QStringLiteral("слово1"));
    // With no cell open, Esc cancels the whole record, so "first" goes too and the store was never
    // touched.
    rig.press(Qt::Key_Escape);
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word1"));
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
}

TEST_F(EditorGridTest, MovingAwaySavesAChangedRecordAndDropsAnUntouchedOne)
{
    inputMode();
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("moved"));
    rig.clickCell(2, 1); // saved, then the click's record
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(rig.currentRow(), 2);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word3"));
    EXPECT_EQ(rig.storedWords(), QStringList({"moved", "word2", "word3"}));

    // The new row takes the current place, row 2, and pushes "word3" down to row 3, which makes
    // four rows.
    rig.press(Qt::Key_Insert);
    EXPECT_EQ(state(), State::Insert);
    EXPECT_EQ(rig.currentRow(), 2);
    EXPECT_EQ(markOf(form, 2), RecordMark::Inserting);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 4);
    // Dropping the new row puts "word3" back at row 2, and one up from there is row 1, "word2".
    rig.press(Qt::Key_Up); // dropped, then one up
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word2"));
}

TEST_F(EditorGridTest, DownOnTheLastRecordAppendsOnceAndUpDropsTheUntouchedNewRecord)
{
    inputMode();
    rig.clickCell(2, 1);
    rig.press(Qt::Key_Down);
    EXPECT_EQ(state(), State::Insert);
    EXPECT_EQ(rig.currentRow(), 3);
    rig.press(Qt::Key_Down); // an untouched new record at the end: nothing
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 4);
    EXPECT_EQ(rig.currentRow(), 3);
    rig.press(Qt::Key_Up);
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(rig.currentRow(), 2);

    rig.press(Qt::Key_Down);
    rig.clickCell(3, 0);
    // A typed value makes the new record a changed one, so the next Down saves it; the untouched
    // one above was left alone.
    rig.type(QStringLiteral("0"));
    rig.press(Qt::Key_Tab);
    rig.type(QStringLiteral("first"));
    rig.press(Qt::Key_Down); // saved at its place (Npp 0 comes first), then a new one at the end
    EXPECT_EQ(state(), State::Insert);
    // Four records are stored now, in rows 0 to 3, so the new one is row 4.
    EXPECT_EQ(rig.currentRow(), 4);
    EXPECT_EQ(rig.storedWords(), QStringList({"first", "word1", "word2", "word3"}));
}

TEST_F(EditorGridTest, TabWalksTheColumnsAndOnToTheNextRecord)
{
    inputMode();
    rig.clickCell(1, 0);
    QHeaderView *titles = form.DBGrid1->horizontalHeader();
    for (int column = 1; column < 4; ++column) {
        rig.press(Qt::Key_Tab);
        // Tab follows the order on screen; logicalIndex turns a place on screen into the model's
        // column.
        EXPECT_EQ(form.DBGrid1->currentIndex().column(), titles->logicalIndex(column));
    }
    rig.press(Qt::Key_Tab);
    EXPECT_EQ(rig.currentRow(), 2);
    EXPECT_EQ(form.DBGrid1->currentIndex().column(), 0);
    // The reverse of the step before: from the first column back to the last column of the record
    // above.
    rig.press(Qt::Key_Backtab);
    EXPECT_EQ(rig.currentRow(), 1);
    EXPECT_EQ(form.DBGrid1->currentIndex().column(), 3);
    rig.clickCell(2, 3);
    rig.press(Qt::Key_Tab); // past the last column of the last record: a new record
    EXPECT_EQ(state(), State::Insert);
    EXPECT_EQ(rig.currentRow(), 3);
    EXPECT_EQ(form.DBGrid1->currentIndex().column(), 0);
}

TEST_F(EditorGridTest, AnInsertedRecordLeftUntouchedIsNotSaved)
{
    inputMode();
    rig.clickCell(1, 1);
    rig.press(Qt::Key_Insert);
    EXPECT_EQ(rig.currentRow(), 1);
    // The empty row goes in before the current record, so "word2" moves from row 1 to row 2.
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "", "word2", "word3"}));
    rig.click(form.Button2);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
}

TEST_F(EditorGridTest, FocusLeavingTheGridKeepsTypedTextAndDropsAnUntouchedNewRecord)
{
    inputMode();
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("kept"));
    // This button's handler only shows the help and leaves the table alone, so what changes below
    // comes from the focus leaving the grid.
    rig.click(form.Button9); // the focus goes to the button
    EXPECT_EQ(rig.openCell(), nullptr);
    // Losing the focus closes the cell and keeps its text in the pending record, but does not save
    // the record.
    EXPECT_EQ(state(), State::Edit);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("kept"));

    // Moving to another record is what saves "kept"; the stored words at the end show it.
    rig.clickCell(1, 1);
    rig.press(Qt::Key_Insert);
    EXPECT_EQ(state(), State::Insert);
    rig.click(form.Button9);
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(rig.storedWords(), QStringList({"kept", "word2", "word3"}));
}

TEST_F(EditorGridTest, CtrlDeleteAsksFirst)
{
    inputMode();
    rig.clickCell(1, 1);
    // Only the first question is planned to be cancelled; the second Ctrl+Delete gets the rig's
    // usual answer, and the record goes.
    rig.user().plan(Answer::Cancel);
    rig.press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
    rig.press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word3"}));
    // The current row stays 1, where the following record has moved up.
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word3"));
    EXPECT_EQ(rig.user().texts(), QStringList({"Delete record?", "Delete record?"}));
}

TEST_F(EditorGridTest, OpenCellsTakeNoMoreThanTheFieldHoldsAndARefusedValueKeepsTheRecord)
{
    inputMode();
    rig.clickCell(0, 1);
    rig.press(Qt::Key_F2);
    ASSERT_NE(rig.openCell(), nullptr);
    // The limit is the width of the stored field, so typing cannot go beyond what the record can
    // hold.
    EXPECT_EQ(rig.openCell()->maxLength(), vocab::store::kWordFieldWidth);
    rig.press(Qt::Key_Escape);
    rig.clickCell(0, 0);
    rig.type(QStringLiteral("12a"));
    // The number is checked when the text is handed over, not while it is typed, so "12a" can
    // stand in the cell until Return.
    rig.press(Qt::Key_Return);
    EXPECT_EQ(rig.user().texts(), QStringList({"'12a' is not a valid integer value."}));
    EXPECT_EQ(state(), State::Edit);
    ASSERT_NE(rig.openCell(), nullptr); // open still, for the user to correct
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("12a"));

    // Neither a click elsewhere nor "End Input" loses the text or saves the record.
    rig.clickCell(2, 1);
    // The click tried to hand the text over again, which brought a second box and kept row 0
    // current.
    EXPECT_EQ(rig.user().texts().size(), 2);
    EXPECT_EQ(rig.currentRow(), 0);
    rig.click(form.Button2);
    EXPECT_EQ(rig.user().texts().size(), 4); // leaving the cell, then the settle at "End Input"
    // The handler stops at the first failure, before it closes the table or switches the controls,
    // so the form stays in input mode.
    EXPECT_EQ(form.Button2->isEnabled(), true);
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("12a"));
    EXPECT_EQ(state(), State::Edit);
}

// The model takes the grid's edits in setData: the text goes into the pending record, and a
// value the store refuses is refused as Qt's views expect it, with no box and the record as it
// was. The grid's own way in, enterText, throws the store's error so that the grid can show it.
TEST_F(EditorGridTest, TheModelTakesEditsInSetDataAndARefusedValueThrowsOnlyFromEnterText)
{
    inputMode();
    DataSource &model = form.DataSource1;
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("mother"), Qt::EditRole));
    EXPECT_EQ(state(), State::Edit);
    EXPECT_EQ(model.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("mother"));
    // Edits are taken under EditRole only; under another role the record keeps "mother".
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("father"), Qt::DisplayRole));
    bool refused = false;
    // The result is kept in a variable because the macro checks only that nothing is thrown.
    EXPECT_NO_THROW(refused = !model.setData(model.index(0, 0), QStringLiteral("12a"), Qt::EditRole));
    EXPECT_TRUE(refused);
    EXPECT_THROW(model.enterText(model.index(0, 0), QStringLiteral("12a")), std::exception);
    // A refused number undoes nothing else: column 0 is still "1" and the earlier "mother" is
    // still pending.
    EXPECT_EQ(model.index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(model.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("mother"));
    EXPECT_EQ(rig.user().texts(), QStringList());
}

TEST(EditorGridEmptyTest, TypingInAnEmptyTableStartsTheFirstRecord)
{
    EditorRig rig({});
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(0, 1);
    // There is no record to edit, so the first character starts an insert where it would otherwise
    // start an edit.
    rig.type(QStringLiteral("first"));
    EXPECT_EQ(form.Table1.state(), State::Insert);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("first"));
    EXPECT_EQ(markOf(form, 0), RecordMark::Inserting);
    rig.click(form.Button2);
    EXPECT_EQ(rig.storedWords(), QStringList({"first"}));
    EXPECT_EQ(rig.user().texts(), QStringList());
}

} // namespace
} // namespace vocab::vocedit
