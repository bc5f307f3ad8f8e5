// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The navigator bar: which buttons are usable in which state, what each does, the repeat of
// Prior and Next, and the question before a deletion.

#include "editor/data_grid.h"
#include "editor/navigator_bar.h"
#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using Answer = vocab::frame::testing::BoxAnswerer::Answer;
using State = vocab::store::Table::State;

// Clicks the navigator's buttons and checks the table's state, the current row, the set of usable
// buttons and the words stored. The fixture starts a rig with three numbered words before each
// test, and press turns a button's name into a click on the real widget. The form opens in browse
// mode, so tests that edit, insert, refresh or delete click Button1 first. The rig's user answers
// the deletion question and keeps a record of the boxes seen.
class EditorNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override { rig.start(); }
    void press(NavigateButton which) { rig.click(form.DBNavigator1->button(which)); }
    State state() const { return form.Table1.state(); }

    // Must be declared before form, whose initializer calls rig.form(); members are built in the
    // order of declaration.
    EditorRig rig{numberedWords(3)};
    TForm1 &form = rig.form();
};

TEST_F(EditorNavigatorTest, MovementButtonsFollowTheTablesEnds)
{
    struct Step {
        NavigateButton button;
        int row;
        const char *usable;
    };
    // Each step starts where the one before ended: rows 0, 1, 2, 1, 0. At either end the two
    // buttons that lead further that way drop out, and in browse mode the changing buttons and
    // Refresh are missing throughout.
    const Step steps[] = {
        {NavigateButton::Next, 1, "First Prior Next Last"},
        {NavigateButton::Last, 2, "First Prior"},
        {NavigateButton::Prior, 1, "First Prior Next Last"},
        {NavigateButton::First, 0, "Next Last"},
    };
    for (const Step &step : steps) {
        press(step.button);
        EXPECT_EQ(rig.currentRow(), step.row);
        EXPECT_EQ(rig.usableNavigatorButtons(), QLatin1String(step.usable));
    }
    // The times are in milliseconds: a button held down repeats after 400, then at 500, 600 and so
    // on.
    for (NavigateButton which : {NavigateButton::Prior, NavigateButton::Next}) {
        QToolButton *button = form.DBNavigator1->button(which);
        EXPECT_TRUE(button->autoRepeat());
        EXPECT_EQ(button->autoRepeatDelay(), 400);
        EXPECT_EQ(button->autoRepeatInterval(), 100);
    }
    // Without a focus policy, a click on the bar leaves the keyboard focus where it was.
    EXPECT_EQ(form.DBNavigator1->button(NavigateButton::First)->focusPolicy(), Qt::NoFocus);
}

TEST_F(EditorNavigatorTest, EditPostAndCancel)
{
    rig.click(form.Button1);
    press(NavigateButton::Next);
    press(NavigateButton::Edit);
    EXPECT_EQ(state(), State::Edit);
    // Row 1 of three has neighbours on both sides, so all four movement buttons are usable. Edit
    // drops out while a change is under way, and Post and Cancel come in.
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("First Prior Next Last Insert Delete Post Cancel Refresh"));
    press(NavigateButton::Cancel);
    EXPECT_EQ(state(), State::Browse);

    rig.clickCell(1, 1);
    rig.type(QStringLiteral("posted"));
    press(NavigateButton::Post); // the open cell's text goes into the record first
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(rig.openCell(), nullptr);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "posted", "word3"}));
    EXPECT_EQ(rig.currentRow(), 1);
}

TEST_F(EditorNavigatorTest, InsertStartsAnEmptyRecordInFrontOfTheCurrentOne)
{
    rig.click(form.Button1);
    press(NavigateButton::Next);
    press(NavigateButton::Insert);
    EXPECT_EQ(state(), State::Insert);
    EXPECT_EQ(rig.currentRow(), 1);
    // The blank record takes row 1 and pushes word2 down to row 2; Cancel takes it out again.
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "", "word2", "word3"}));
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("First Prior Next Last Insert Delete Post Cancel Refresh"));
    press(NavigateButton::Cancel);
    EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "word2", "word3"}));
}

TEST_F(EditorNavigatorTest, RefreshReadsWhatAnotherProgramWrote)
{
    rig.click(form.Button1);
    press(NavigateButton::Next);
    // A second Table on the same file plays the other program. Its record gets number 0, so in
    // number order it belongs in front of word1.
    vocab::store::Table other(QStringLiteral("Other"));
    other.setDatabaseName(rig.directory());
    other.setTableName(QStringLiteral("enru.db"));
    other.setIndexName(QStringLiteral("numpp"));
    other.open();
    other.append();
    other.setFieldText(QStringLiteral("Npp"), QStringLiteral("0"));
    other.setFieldText(QStringLiteral("Eword"), QStringLiteral("zero"));
    other.post();
    other.close();
    // The grid does not notice the new record by itself; it keeps its three rows until Refresh.
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    press(NavigateButton::Refresh);
    EXPECT_EQ(rig.shownColumn(1), QStringList({"zero", "word1", "word2", "word3"}));
    // Refresh holds on to the record and not to the row: word2 stays current although it moved
    // from row 1 to row 2.
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word2"));
}

TEST_F(EditorNavigatorTest, DeleteAsksAndOnlyOkDeletes)
{
    rig.click(form.Button1);
    press(NavigateButton::Next);
    // Each way of declining gets its own planned answer, and all three must leave the table as it
    // was.
    for (Answer keep : {Answer::Cancel, Answer::Escape, Answer::CloseBox}) {
        rig.user().plan(keep);
        press(NavigateButton::Delete);
    }
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
    ASSERT_EQ(rig.user().seen().size(), 3);
    const vocab::frame::testing::SeenBox &box = rig.user().seen().first();
    EXPECT_EQ(box.caption, QStringLiteral("Confirm"));
    EXPECT_EQ(box.text, QStringLiteral("Delete record?"));
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(box.defaultButton, QStringLiteral("OK"));

    // No answer is planned from here on, and the box is then answered with OK.
    press(NavigateButton::Delete); // OK: the following record becomes current
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word3"}));
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word3"));
    press(NavigateButton::Delete); // the last one: the one before becomes current
    EXPECT_EQ(rig.storedWords(), QStringList({"word1"}));
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word1"));
    press(NavigateButton::Delete);
    EXPECT_EQ(rig.storedWords(), QStringList());
    // With no records left there is nothing to move to or delete, while Insert, Edit and Refresh
    // stay usable.
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("Insert Edit Refresh"));
}

TEST_F(EditorNavigatorTest, DeletingAPendingNewRecordOnlyDropsIt)
{
    rig.click(form.Button1);
    press(NavigateButton::Insert);
    // The question is asked even for a record that was never saved; OK then discards it, and the
    // three stored words remain.
    press(NavigateButton::Delete);
    EXPECT_EQ(rig.user().texts(), QStringList({"Delete record?"}));
    EXPECT_EQ(state(), State::Browse);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
}

} // namespace
} // namespace vocab::vocedit
