// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor as it starts: its design, browse mode on the first record, an empty table, a
// start-up that fails.

#include "editor/data_grid.h"
#include "editor/design_look.h"
#include "editor/navigator_bar.h"
#include "editor/testing/editor_rig.h"

#include "shared/frame/memo.h"
#include "shared/test_support/qt_print.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;

// Checks the editor's main window on either side of start-up. Each test builds an EditorRig on its
// own small base and reads the form's public controls and Table1; one looks at what the
// constructor leaves, the others call rig.start() first and look at what creation made of it. The
// failure test changes the locator file between building the rig and starting it, since start-up
// is what reads it. The records here are given as 3, 1, 2, so rows shown as 1, 2, 3 come from the
// number index and not from the order of storing.
std::vector<vocab::store::WordRecord> unsortedWords()
{
    return {{3, "cat", "кошка", "[kæt]"}, {1, "apple", "яблоко", "[æpl]"}, {2, "bird", "птица", "[bɜːd]"}};
}

// The rig is built but never started. Start-up renames the database and table, makes the table
// read-only and disables "End Input", so the expectations here hold only before it.
TEST(EditorStartTest, WindowAndControlsAsDesigned)
{
    EditorRig rig(unsortedWords());
    TForm1 &form = rig.form();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vocedit -- обучающая база"));
    EXPECT_EQ(form.pos(), QPoint(224, 172));
    EXPECT_EQ(form.size(), QSize(536, 340));
    EXPECT_FALSE(form.windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(form.font().pixelSize(), 11);

    // One designed control; place is in the coordinates of its parent, Panel2. A null text marks a
    // control that is not a push button.
    struct Control {
        QWidget *widget;
        const char *text;
        QRect place;
    };
    const Control controls[] = {
        {form.Button1, "Input Dates", {8, 8, 75, 25}},   {form.Button2, "End Input", {88, 8, 75, 25}},
        {form.DBNavigator1, nullptr, {168, 8, 240, 25}}, {form.Button7, "EXIT", {440, 8, 81, 33}},
        {form.Button3, "№ П/п", {88, 48, 65, 25}},       {form.Button4, "Англ", {160, 48, 57, 25}},
        {form.Button5, "Рус", {224, 48, 57, 25}},        {form.Button6, "Транскр", {288, 48, 57, 25}},
        {form.Button9, "Help", {352, 48, 57, 25}},       {form.Button8, "Переконнект", {440, 48, 81, 25}},
    };
    for (const Control &c : controls) {
        EXPECT_EQ(c.widget->parentWidget(), form.Panel2);
        EXPECT_EQ(c.widget->geometry(), c.place) << c.widget->metaObject()->className();
        // The cast gives null for the navigator bar, so its null text is never read.
        if (auto *button = qobject_cast<QPushButton *>(c.widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
            EXPECT_TRUE(button->isEnabled());
            EXPECT_FALSE(button->isDefault());
            EXPECT_TRUE(button->toolTip().isEmpty());
        }
    }
    EXPECT_TRUE(form.Button7->font().bold());
    EXPECT_EQ(form.Button7->font().pixelSize(), 13);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Индексы:"));
    EXPECT_EQ(form.Label1->pos(), QPoint(8, 56));
    EXPECT_TRUE(form.Label1->font().bold());
    // The hidden memo spans x 408 to 521 and so overlaps EXIT, which begins at 440; shown, it
    // would share that space with the button.
    EXPECT_EQ(form.AliasName_hid->geometry(), QRect(408, 8, 113, 25));
    EXPECT_TRUE(form.AliasName_hid->isHidden());
    EXPECT_TRUE(form.AliasName_hid->isReadOnly());

    // As declared, before the creation handler: read-only grey grid, the table closed.
    EXPECT_TRUE(form.DBGrid1->isReadOnly());
    EXPECT_EQ(form.DBGrid1->color(), clBtnFace());
    EXPECT_FALSE(form.Table1.isOpen());
    EXPECT_EQ(form.Table1.databaseName(), QStringLiteral("vocbase"));
    EXPECT_EQ(form.Table1.tableName(), QStringLiteral("enru.DB"));
    EXPECT_EQ(form.Table1.indexName(), QStringLiteral("numpp"));
    EXPECT_FALSE(form.Table1.readOnly());
}

// The sizes follow from the layouts: the 536-pixel window less a one-pixel border on each side
// gives 534, and 250 plus the two borders leaves 340 - 252 = 88 pixels for the button panel and
// the splitter.
TEST(EditorStartTest, GridColumnsAsDesigned)
{
    EditorRig rig(unsortedWords());
    rig.start();
    DataGrid *grid = rig.form().DBGrid1;
    EXPECT_EQ(grid->parentWidget(), rig.form().Panel1);
    EXPECT_EQ(grid->geometry(), QRect(1, 1, 534, 250));
    EXPECT_EQ(grid->focusPolicy(), Qt::ClickFocus);
    const QStringList titles = {"№ П/п", "English word", "Русское слово", "Транскрипция"};
    const int widths[] = {40, 190, 190, 95};
    // An assertion that stops the test, because the loop below asks for four columns by number.
    ASSERT_EQ(grid->model()->columnCount(), 4);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_EQ(grid->columnWidth(column), widths[column]);
    }
    EXPECT_TRUE(grid->showGrid());
    // Columns can be dragged to another place, but a click on a title does nothing; sorting
    // belongs to the index buttons.
    EXPECT_TRUE(grid->horizontalHeader()->sectionsMovable());
    EXPECT_FALSE(grid->horizontalHeader()->sectionsClickable());
    // The cells begin where the title row and the indicator column end.
    EXPECT_EQ(grid->viewport()->geometry().topLeft(),
              QPoint(grid->frameWidth() + grid->verticalHeader()->width(),
                     grid->frameWidth() + grid->horizontalHeader()->height()));
}

// Browse mode is seen here as a set of flags that must agree: table and grid read-only, the grid
// grey, "Input Dates" enabled and "End Input" disabled.
TEST(EditorStartTest, StartsInBrowseModeOnTheFirstRecordInNumberOrder)
{
    EditorRig rig(unsortedWords());
    rig.start();
    TForm1 &form = rig.form();
    EXPECT_TRUE(form.Table1.isOpen());
    EXPECT_TRUE(form.Table1.readOnly());
    EXPECT_EQ(form.Table1.tableName(), QStringLiteral("enru.db"));
    EXPECT_EQ(form.Table1.databaseName(), QDir::toNativeSeparators(rig.directory()));
    EXPECT_EQ(form.Table1.indexName(), QStringLiteral("numpp"));
    EXPECT_TRUE(form.DBGrid1->isReadOnly());
    EXPECT_EQ(form.DBGrid1->color(), clBtnFace());
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(form.Button7->isEnabled());
    // QApplication::focusWidget() is null while no window of the program has the focus, so this
    // needs the form shown and active as well as the right button chosen.
    EXPECT_EQ(QApplication::focusWidget(), form.Button1);
    EXPECT_EQ(rig.shownColumn(1), QStringList({"apple", "bird", "cat"}));
    EXPECT_EQ(rig.shownColumn(2), QStringList({"яблоко", "птица", "кошка"}));
    EXPECT_EQ(rig.currentRow(), 0);
    // On the first record nothing lies before it, and a read-only table offers no editing, which
    // leaves the two moves forward.
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("Next Last"));
}

// With no record there is nowhere to move, so browse mode leaves no navigator button usable; input
// mode adds those that work without an existing record.
TEST(EditorStartTest, EmptyTableInBothModes)
{
    EditorRig rig({});
    rig.start();
    EXPECT_TRUE(rig.form().Table1.isOpen());
    EXPECT_EQ(rig.usableNavigatorButtons(), QString());
    EXPECT_EQ(rig.shownColumn(1), QStringList({""})); // the blank row, no record
    rig.click(rig.form().Button1);
    EXPECT_EQ(rig.usableNavigatorButtons(), QStringLiteral("Insert Edit Refresh"));
}

// Start-up can fail before or after it makes the table read-only. In both cases the user gets one
// message, and the controls stay as the constructor left them.
TEST(EditorStartTest, AFailedCreationLeavesTheDeclaredState)
{
    struct Case {
        const char *what;
        QByteArray locator; // empty: no locator file
        bool readOnly;      // set when the failure came after that step
        QString message;
    };
    // The locator line ends in "\r\n" but the expected message does not, so this case also checks
    // that the line ending is cut from the path.
    const Case cases[] = {
        {"no locator file", {}, false, QStringLiteral("Cannot open file alias.dat.")},
        {"a directory that is not there", "/no/such/words\r\n", true,
         QStringLiteral("Directory not found: /no/such/words.")},
    };
    // A new rig for each case, so that the state left by one failed start cannot reach the next.
    for (const Case &c : cases) {
        EditorRig rig(unsortedWords());
        QFile::remove(QStringLiteral("alias.dat"));
        // The file object lives only in this block: its destructor flushes and closes the locator
        // before rig.start() reads it.
        if (!c.locator.isEmpty()) {
            QFile locator(QStringLiteral("alias.dat"));
            ASSERT_TRUE(locator.open(QIODevice::WriteOnly));
            locator.write(c.locator);
        }
        rig.start();
        EXPECT_EQ(rig.user().texts(), QStringList({c.message})) << c.what;
        TForm1 &form = rig.form();
        EXPECT_FALSE(form.Table1.isOpen()) << c.what;
        EXPECT_EQ(form.Table1.readOnly(), c.readOnly) << c.what;
        EXPECT_TRUE(form.DBGrid1->isReadOnly());
        EXPECT_EQ(form.DBGrid1->color(), clBtnFace());
        EXPECT_TRUE(form.Button1->isEnabled());
        // After a successful start this button is disabled; enabled here, it shows that the switch
        // to browse mode was not reached.
        EXPECT_TRUE(form.Button2->isEnabled());
        EXPECT_TRUE(form.Button7->isEnabled());
        EXPECT_EQ(rig.usableNavigatorButtons(), QString());
        // No rows at all, unlike an open empty table, which shows one blank row.
        EXPECT_EQ(form.DBGrid1->model()->rowCount(), 0);
        EXPECT_TRUE(form.isVisible());
    }
}

} // namespace
} // namespace vocab::vocedit
