// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's modes and its buttons: "Input Dates", "End Input", the four orders, "EXIT",
// "Переконнект", "Help" and the close box.

#include "editor/data_grid.h"
#include "editor/design_look.h"
#include "editor/testing/editor_rig.h"

#include "shared/frame/help_window.h"
#include "shared/frame/main_window.h"
#include "shared/test_support/qt_print.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using Answer = vocab::frame::testing::BoxAnswerer::Answer;

// Drives the editor window by clicks and keys and checks how it passes between browse mode, where
// the table is read-only, and input mode, where it can be changed. Each test builds its own rig
// from a list of records and starts it before touching the form. Button1 enters input mode and
// Button2 leaves it; the two expect functions state what must hold in each mode, and tests call
// them after an action to show that the mode changed or survived. Saved words are read through
// storedWords, the grid's view through shownColumn.
std::vector<vocab::store::WordRecord> fourOrders()
{
    // Each index puts these in another order.
    return {{1, "delta", "альфа", "[c]"},
            {2, "alpha", "гамма", "[d]"},
            {3, "charlie", "бета", "[a]"},
            {4, "bravo", "дельта", "[b]"}};
}

// The table, the grid and the buttons each carry a part of the mode, so all three are checked: a
// writable table under a read-only grid would still be a failure. Button1 and Button7 must be off
// while Button2 is on.
void expectInputMode(const TForm1 &form)
{
    EXPECT_TRUE(form.Table1.isOpen());
    EXPECT_FALSE(form.Table1.readOnly());
    EXPECT_TRUE(form.Table1.canModify());
    EXPECT_FALSE(form.DBGrid1->isReadOnly());
    EXPECT_EQ(form.DBGrid1->color(), clWindow());
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());
    EXPECT_FALSE(form.Button7->isEnabled());
}

// The counterpart of expectInputMode: the table stays open in both modes, and every other check
// here expects the opposite value or the other colour.
void expectBrowseMode(const TForm1 &form)
{
    EXPECT_TRUE(form.Table1.isOpen());
    EXPECT_TRUE(form.Table1.readOnly());
    EXPECT_FALSE(form.Table1.canModify());
    EXPECT_TRUE(form.DBGrid1->isReadOnly());
    EXPECT_EQ(form.DBGrid1->color(), clBtnFace());
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(form.Button7->isEnabled());
}

TEST(EditorModesTest, InputDatesThenEndInputWritesNothingAndReturnsToTheFirstRecord)
{
    EditorRig rig(numberedWords(5));
    rig.start();
    TForm1 &form = rig.form();
    rig.clickCell(3, 1);
    EXPECT_EQ(rig.currentRow(), 3);
    rig.click(form.Button1);
    expectInputMode(form);
    EXPECT_EQ(rig.currentRow(), 0);
    // On the first record First and Prior are unusable, and with no change under way Post and
    // Cancel are too.
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("Next Last Insert Delete Edit Refresh"));
    // Leaves the first record again, so that row 0 after Button2 is a real move and not a leftover
    // from Button1.
    rig.clickCell(2, 1);
    rig.click(form.Button2);
    expectBrowseMode(form);
    EXPECT_EQ(rig.currentRow(), 0);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3", "word4", "word5"}));
    EXPECT_TRUE(rig.user().seen().isEmpty());
}

TEST(EditorModesTest, IndexButtonsSortInBothModesAndKeepTheMode)
{
    struct Case {
        QPushButton *TForm1::*button;
        const char *index;
        QStringList english;
    };
    // The words each index must show, from top to bottom. For "re" the Russian words run альфа,
    // бета, гамма, дельта, which belong to delta, charlie, alpha, bravo. Button3 has to stay last,
    // because the press after the loop counts on "numpp" being in force already.
    const Case cases[] = {
        {&TForm1::Button4, "er", {"alpha", "bravo", "charlie", "delta"}},
        {&TForm1::Button5, "re", {"delta", "charlie", "alpha", "bravo"}},
        {&TForm1::Button6, "transcr", {"charlie", "bravo", "delta", "alpha"}},
        {&TForm1::Button3, "numpp", {"delta", "alpha", "charlie", "bravo"}},
    };
    for (const bool input : {false, true}) {
        EditorRig rig(fourOrders());
        rig.start();
        TForm1 &form = rig.form();
        if (input)
            rig.click(form.Button1);
        for (const Case &c : cases) {
            // Moves off the first record before each press; otherwise the check for row 0 would
            // pass even if the button left the position alone.
            rig.clickCell(2, 0);
            rig.click(form.*(c.button));
            EXPECT_EQ(form.Table1.indexName(), QLatin1String(c.index));
            EXPECT_EQ(rig.shownColumn(1), c.english) << c.index;
            EXPECT_EQ(rig.currentRow(), 0) << c.index;
            if (input)
                expectInputMode(form);
            else
                expectBrowseMode(form);
        }
        // The order in force, pressed again, returns to the first record too.
        rig.clickCell(3, 0);
        rig.click(form.Button3);
        EXPECT_EQ(rig.currentRow(), 0);
    }
}

TEST(EditorModesTest, TypedTextIsLostByAnIndexButtonOrReconnect)
{
    struct Case {
        QPushButton *TForm1::*button;
        QStringList boxes;
    };
    // Both buttons drop the typed text, but only the reconnect reports with a box; the empty list
    // demands that sorting stays silent.
    const Case cases[] = {
        {&TForm1::Button4, {}},
        {&TForm1::Button8, {"Переконнект прошел успешно."}},
    };
    for (const Case &c : cases) {
        EditorRig rig(numberedWords(3));
        rig.start();
        TForm1 &form = rig.form();
        rig.click(form.Button1);
        rig.clickCell(1, 1);
        rig.type(QStringLiteral("changed"));
        // openCell gives null when no cell is being edited, so the test stops here rather than
        // read the text through a null pointer.
        ASSERT_NE(rig.openCell(), nullptr);
        EXPECT_EQ(rig.openCell()->text(), QStringLiteral("changed"));
        EXPECT_EQ(form.Table1.state(), vocab::store::Table::State::Edit);
        rig.click(form.*(c.button));
        EXPECT_EQ(rig.user().texts(), c.boxes);
        EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word2", "word3"}));
        expectInputMode(form);
        EXPECT_EQ(rig.currentRow(), 0);
        // One expected list serves both cases, since word1 to word3 come in the same sequence by
        // number and by English word.
        EXPECT_EQ(rig.shownColumn(1), QStringList({"word1", "word2", "word3"}));
    }
}

TEST(EditorModesTest, ReconnectReopensInTheSameModeAndOrder)
{
    EditorRig rig(fourOrders());
    rig.start();
    TForm1 &form = rig.form();
    // Picks an order other than the one Button3 sets, so that "er" after the reconnect shows the
    // order was carried over.
    rig.click(form.Button4);
    rig.clickCell(2, 1);
    rig.click(form.Button8);
    EXPECT_EQ(rig.user().seen().size(), 1);
    EXPECT_EQ(rig.user().seen().first().icon, QMessageBox::NoIcon);
    EXPECT_EQ(form.Table1.indexName(), QStringLiteral("er"));
    EXPECT_EQ(rig.currentRow(), 0);
    expectBrowseMode(form);
}

TEST(EditorModesTest, ExitIsUsableOnlyInBrowseModeAndEndsTheProgram)
{
    EditorRig rig(numberedWords(2));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    // The button is disabled in input mode, so this click must have no effect; the same click
    // after Button2 ends the program.
    rig.click(form.Button7);
    EXPECT_FALSE(vocab::frame::endRequested());
    rig.click(form.Button2);
    EXPECT_TRUE(form.Button7->isEnabled());
    rig.click(form.Button7);
    EXPECT_TRUE(vocab::frame::endRequested());
    EXPECT_TRUE(rig.user().seen().isEmpty());
}

TEST(EditorModesTest, CloseBoxInInputModeKeepsOnlyTheSavedRecords)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("saved"));
    // Moving down saves the first record and goes to the second, where "pending" is typed but
    // never posted. Closing must keep the first change and drop the second, which leaves saved,
    // word2, word3.
    rig.press(Qt::Key_Down);
    rig.type(QStringLiteral("pending"));
    EXPECT_EQ(rig.currentRow(), 1);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("pending"));
    form.close();
    EXPECT_TRUE(vocab::frame::endRequested());
    rig.closeWindow();
    EXPECT_EQ(rig.storedWords(), QStringList({"saved", "word2", "word3"}));
}

// Space held on "Input Dates": the button disables itself and the focus moves on to "№ П/п"
// while X repeats the key as release and press pairs of one time stamp.
TEST(EditorModesTest, HeldSpacePressesOneButtonOnly)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    TForm1 &form = rig.form();
    QSignalSpy sorted(form.Button3, &QPushButton::clicked);
    // The focus widget is looked up for every event, so a press and a later one can reach
    // different buttons once the focus has moved. The event is not flagged as an auto-repeat,
    // which leaves the time stamp as the only sign of a held key.
    const auto space = [](QEvent::Type type, quint64 time) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        key.setTimestamp(time);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    };
    ASSERT_EQ(QApplication::focusWidget(), form.Button1);
    space(QEvent::KeyPress, 100);
    space(QEvent::KeyRelease, 600);
    EXPECT_FALSE(form.Button1->isEnabled()); // input mode
    ASSERT_EQ(QApplication::focusWidget(), form.Button3);
    // Each press carries the time of the release before it: released at 600, pressed at 600,
    // released at 650, pressed at 650, and so on to a last release at 750. Button3 has the focus
    // throughout and must not take any of these pairs as a click.
    for (quint64 time : {600, 650, 700}) {
        space(QEvent::KeyPress, time); // the repeat's press
        space(QEvent::KeyRelease, time + 50);
    }
    EXPECT_EQ(sorted.count(), 0);

    // This press comes 250 after the last release, so it no longer counts as a repeat and the pair
    // gives exactly one click.
    space(QEvent::KeyPress, 1000); // a press of its own
    space(QEvent::KeyRelease, 1100);
    EXPECT_EQ(sorted.count(), 1);
}

TEST(EditorModesTest, HelpShowsTheHelpWindowAndChangesNothing)
{
    EditorRig rig(numberedWords(2));
    rig.start();
    TForm1 &form = rig.form();
    rig.click(form.Button1);
    rig.click(form.Button9);
    EXPECT_TRUE(rig.help().isVisible());
    EXPECT_EQ(rig.help().Memo1->toPlainText(), QStringLiteral("Vocedit help\n"));
    expectInputMode(form);
    // A second press while the help window is already open must leave it open, not toggle it away.
    rig.click(form.Button9);
    EXPECT_TRUE(rig.help().isVisible());
}

} // namespace
} // namespace vocab::vocedit
