// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid's model holds a window of the table's rows: the user still reaches every record with
// the keys, the navigator, the wheel and the scroll bar, and the bar spans the whole table. The
// window is made small here so that a few hundred records go beyond it.

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/navigator_bar.h"
#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using testing::numberedWords;
using State = vocab::store::Table::State;

constexpr int kRecords = 300;
constexpr int kWindow = 64;

struct WindowedRig {
    WindowedRig()
        : rig(numberedWords(kRecords))
    {
        rig.start();
        rig.form().DataSource1.setWindowRows(kWindow);
    }
    DataGrid &grid() const { return *rig.form().DBGrid1; }
    DataSource &source() const { return rig.form().DataSource1; }
    // The grid's row at the top of the view.
    int topRow() const { return source().windowStart() + grid().rowAt(0); }
    // The grid's row is in the window and wholly in view.
    bool inView(int row) const
    {
        const QModelIndex index = grid().model()->index(row - source().windowStart(), 0);
        return index.isValid() && grid().viewport()->rect().contains(grid().visualRect(index));
    }
    // The current record is the grid's current cell, in view, marked and showing its number.
    void expectCurrent(int row) const
    {
        EXPECT_EQ(source().currentRow(), row);
        EXPECT_EQ(rig.currentRow(), row);
        EXPECT_TRUE(inView(row));
        const int section = row - source().windowStart();
        EXPECT_EQ(source().headerData(section, Qt::Vertical, kRecordMarkRole).toInt(), int(RecordMark::Current));
        EXPECT_EQ(rig.currentText(0), QString::number(row + 1));
        EXPECT_LE(grid().model()->rowCount(), kWindow);
    }

    mutable EditorRig rig;
};

// Notch by notch, as a wheel turns.
void turnWheel(DataGrid &grid, int notches)
{
    const QPoint at = grid.viewport()->rect().center();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
    }
}

TEST(EditorGridWindowTest, KeysAndTheNavigatorReachEveryRecordBeyondTheWindow)
{
    WindowedRig w;
    w.rig.clickCell(0, 1);
    const struct {
        const char *what;
        std::function<void()> act;
        int row;
    } steps[] = {
        {"Ctrl+End", [&] { w.rig.press(Qt::Key_End, Qt::ControlModifier); }, kRecords - 1},
        {"Up", [&] { w.rig.press(Qt::Key_Up); }, kRecords - 2},
        {"Ctrl+Home", [&] { w.rig.press(Qt::Key_Home, Qt::ControlModifier); }, 0},
        {"Last", [&] { w.rig.click(w.rig.form().DBNavigator1->button(NavigateButton::Last)); }, kRecords - 1},
        {"First", [&] { w.rig.click(w.rig.form().DBNavigator1->button(NavigateButton::First)); }, 0},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        w.expectCurrent(step.row);
    }

    const int page = std::max(1, w.grid().viewport()->height() / w.grid().rowHeight(0));
    int row = 0;
    w.grid().setFocus();
    for (int i = 0; i < 10; ++i) { // past the window's end and back, a row or a page at a time
        w.rig.press(Qt::Key_PageDown);
        row += page;
        w.expectCurrent(row);
    }
    for (int i = 0; i < 2 * kWindow; ++i)
        w.rig.press(Qt::Key_Down);
    row += 2 * kWindow;
    w.expectCurrent(row);
    for (int i = 0; i < 3 * kWindow; ++i)
        w.rig.press(Qt::Key_Up);
    row -= 3 * kWindow;
    w.expectCurrent(row);
    w.rig.click(w.rig.form().DBNavigator1->button(NavigateButton::Next));
    w.expectCurrent(row + 1);
    w.rig.click(w.rig.form().DBNavigator1->button(NavigateButton::Prior));
    w.expectCurrent(row);
}

TEST(EditorGridWindowTest, TheScrollBarSpansTheWholeTableAndTheWheelGoesBeyondTheWindow)
{
    WindowedRig w;
    w.rig.clickCell(1, 1);
    QScrollBar &bar = *w.grid().tableScrollBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(w.grid().verticalScrollBar()->isVisible());
    EXPECT_GE(bar.maximum(), kRecords - bar.pageStep() - 1);

    const struct {
        const char *what;
        int to;
        int shown;
    } drags[] = {{"to the end", bar.maximum(), kRecords - 1},
                 {"to the middle", kRecords / 2, kRecords / 2},
                 {"to the top", 0, 0}};
    for (const auto &drag : drags) { // dragging the thumb moves the bar's value as it goes
        SCOPED_TRACE(drag.what);
        bar.setSliderDown(true);
        bar.setSliderPosition(drag.to);
        bar.setSliderDown(false);
        EXPECT_EQ(bar.value(), drag.to);
        EXPECT_TRUE(w.inView(drag.shown));
    }
    EXPECT_EQ(w.topRow(), 0);

    // The mouse takes the thumb from the top to the bottom of the bar, through every window.
    QStyleOptionSlider thumb;
    thumb.initFrom(&bar);
    thumb.orientation = Qt::Vertical;
    thumb.minimum = bar.minimum();
    thumb.maximum = bar.maximum();
    thumb.sliderPosition = thumb.sliderValue = bar.value();
    thumb.pageStep = bar.pageStep();
    thumb.singleStep = bar.singleStep();
    QPoint at = bar.style()->subControlRect(QStyle::CC_ScrollBar, &thumb, QStyle::SC_ScrollBarSlider, &bar).center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
    while (at.y() < bar.height()) {
        at.ry() += 4;
        QTest::mouseMove(&bar, at);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_TRUE(w.inView(kRecords - 1));

    bar.setValue(0);
    turnWheel(w.grid(), 30); // three rows a notch: well beyond the window
    const int top = w.topRow();
    EXPECT_GT(top, kWindow);
    EXPECT_EQ(bar.value(), top);
    EXPECT_EQ(w.source().currentRow(), 1) << "scrolling moves no record";
    turnWheel(w.grid(), -30);
    EXPECT_EQ(w.topRow(), 0);
    w.expectCurrent(1);

    turnWheel(w.grid(), 30); // a key brings the current record back into view
    w.rig.press(Qt::Key_Down);
    w.expectCurrent(2);
}

TEST(EditorGridWindowTest, TheInsertRowAtTheEndOfATableBeyondTheWindow)
{
    WindowedRig w;
    w.rig.click(w.rig.form().Button1);
    w.rig.clickCell(0, 1);
    w.rig.press(Qt::Key_End, Qt::ControlModifier);
    w.rig.press(Qt::Key_Down); // a new record at the end
    ASSERT_EQ(w.rig.form().Table1.state(), State::Insert);
    EXPECT_EQ(w.source().rows(), kRecords + 1);
    EXPECT_EQ(w.rig.currentRow(), kRecords);
    EXPECT_TRUE(w.inView(kRecords));
    EXPECT_EQ(w.source().headerData(kRecords - w.source().windowStart(), Qt::Vertical, kRecordMarkRole).toInt(),
              int(RecordMark::Inserting));
    w.rig.clickCell(kRecords, 0);
    w.rig.type(QStringLiteral("0"));
    w.rig.press(Qt::Key_Tab);
    w.rig.type(QStringLiteral("first"));
    w.rig.press(Qt::Key_Up); // saved at its place in the order, the first; Up goes nowhere
    EXPECT_EQ(w.rig.form().Table1.state(), State::Browse);
    const QStringList words = w.rig.storedWords();
    ASSERT_EQ(words.size(), kRecords + 1);
    EXPECT_EQ(words.front(), QStringLiteral("first"));
    EXPECT_EQ(w.source().rows(), kRecords + 1);
    EXPECT_EQ(w.rig.currentRow(), 0);
    EXPECT_TRUE(w.inView(0));
}

} // namespace
} // namespace vocab::vocedit
