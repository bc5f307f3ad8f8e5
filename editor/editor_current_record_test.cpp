// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The current record is always the one the user sees and chose: after a save that moves a record,
// after a new record is dropped, after typing in browse mode, and after the wheel or the scroll
// bar has taken the view away from it.

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/navigator_bar.h"
#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using State = vocab::store::Table::State;

bool isInView(const DataGrid &grid, const QModelIndex &index)
{
    return grid.viewport()->rect().contains(grid.visualRect(index));
}

TEST(EditorCurrentRecordTest, TypingInBrowseModeOpensTheCurrentCellAndNeverSearches)
{
    EditorRig rig(numberedWords(3));
    rig.start();
    for (const int column : {0, 1}) { // a click on the current cell, then on another one
        SCOPED_TRACE(column);
        rig.clickCell(0, column);
        rig.type(QStringLiteral("w")); // "word2" would be the next record starting with it
        EXPECT_EQ(rig.currentRow(), 0);
        ASSERT_NE(rig.openCell(), nullptr);
        EXPECT_EQ(rig.openCell()->text(), column == 0 ? QStringLiteral("1") : QStringLiteral("word1"));
        rig.press(Qt::Key_Escape);
    }

    rig.press(Qt::Key_F2);
    rig.type(QStringLiteral("w")); // the read-only cell refuses the letter; it stays open
    EXPECT_EQ(rig.currentRow(), 0);
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("word1"));
    rig.press(Qt::Key_Escape);

    rig.click(rig.form().Button1); // input mode: a click on the current cell, and typing goes in
    rig.clickCell(0, 1);
    rig.clickCell(0, 1);
    rig.type(QStringLiteral("new"));
    rig.press(Qt::Key_Down);
    EXPECT_EQ(rig.storedWords(), QStringList({"new", "word2", "word3"}));
}

TEST(EditorCurrentRecordTest, ASavedRecordStaysCurrentAtItsNewPlaceAndUpStepsFromThere)
{
    EditorRig rig(numberedWords(5));
    rig.start();
    rig.click(rig.form().Button1);
    rig.clickCell(2, 0);
    rig.type(QStringLiteral("950"));
    rig.press(Qt::Key_Up); // saved as the last record; Up goes to the one before it there
    EXPECT_EQ(rig.form().Table1.state(), State::Browse);
    EXPECT_EQ(rig.shownColumn(0), QStringList({"1", "2", "4", "5", "950"}));
    EXPECT_EQ(rig.currentRow(), 3);
    EXPECT_EQ(rig.currentText(0), QStringLiteral("5"));
}

TEST(EditorCurrentRecordTest, AClickThatSavesHighlightsTheClickedRecordAtItsNewRow)
{
    EditorRig rig(numberedWords(5));
    rig.start();
    rig.click(rig.form().Button1);
    rig.clickCell(1, 0);
    rig.type(QStringLiteral("951"));
    rig.clickCell(3, 1); // word4; the save moves word2 to the end, and word4 up one row
    DataGrid &grid = *rig.form().DBGrid1;
    EXPECT_EQ(rig.currentRow(), 2);
    EXPECT_EQ(rig.currentText(1), QStringLiteral("word4"));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList({grid.model()->index(2, 1)}));
    rig.type(QStringLiteral("x"));
    rig.press(Qt::Key_Up);
    EXPECT_EQ(rig.storedWords(), QStringList({"word1", "word3", "x", "word5", "word2"}));
}

TEST(EditorCurrentRecordTest, ADroppedNewRecordGivesItsPlaceBackToTheRecordItStoodBefore)
{
    const struct {
        const char *how;
        std::function<void(EditorRig &)> drop;
    } cases[] = {
        {"Esc", [](EditorRig &rig) { rig.press(Qt::Key_Escape); }},
        {"Cancel", [](EditorRig &rig) { rig.click(rig.form().DBNavigator1->button(NavigateButton::Cancel)); }},
        {"Delete", [](EditorRig &rig) { rig.click(rig.form().DBNavigator1->button(NavigateButton::Delete)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        EditorRig rig(numberedWords(4));
        rig.start();
        rig.click(rig.form().Button1);
        rig.clickCell(2, 1);
        rig.press(Qt::Key_Insert);
        ASSERT_EQ(rig.form().Table1.state(), State::Insert);
        c.drop(rig);
        EXPECT_EQ(rig.form().Table1.state(), State::Browse);
        EXPECT_EQ(rig.currentRow(), 2);
        EXPECT_EQ(rig.currentText(1), QStringLiteral("word3"));
        EXPECT_EQ(rig.storedWords().size(), 4);
    }
}

void turnWheel(DataGrid &grid, int notches)
{
    const QPoint at = grid.viewport()->rect().center();
    QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
}

TEST(EditorCurrentRecordTest, NoKeyChangesARecordScrolledOutOfView)
{
    const struct {
        const char *how;
        bool cellOpen;
        std::function<void(DataGrid &)> scroll;
    } cases[] = {
        {"wheel", false, [](DataGrid &grid) { turnWheel(grid, 20); }},
        {"wheel, cell open", true, [](DataGrid &grid) { turnWheel(grid, 20); }},
        {"scroll bar", false,
         [](DataGrid &grid) { grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum()); }},
        {"scroll bar, cell open", true,
         [](DataGrid &grid) { grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        EditorRig rig(numberedWords(200));
        rig.start();
        rig.click(rig.form().Button1);
        DataGrid &grid = *rig.form().DBGrid1;
        rig.clickCell(1, 1);
        if (c.cellOpen)
            rig.type(QStringLiteral("Z"));
        c.scroll(grid);
        ASSERT_FALSE(isInView(grid, grid.currentIndex())) << "the view did not scroll away";
        rig.type(c.cellOpen ? QStringLiteral("ed") : QStringLiteral("Zed"));
        EXPECT_TRUE(isInView(grid, grid.currentIndex()));
        ASSERT_NE(rig.openCell(), nullptr);
        EXPECT_TRUE(grid.viewport()->rect().contains(rig.openCell()->geometry()));
        EXPECT_EQ(rig.openCell()->text(), QStringLiteral("Zed"));
        EXPECT_EQ(rig.currentRow(), 1);
    }
}

} // namespace
} // namespace vocab::vocedit
