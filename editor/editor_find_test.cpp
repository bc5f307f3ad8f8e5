// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a word: the find box opened by Ctrl+F and closed by Esc or its cross, the seek as the
// user types in each of the four orders and the search through every field when no key begins
// with the text, the field the box names and the cell a match makes current, the next and
// previous record holding the text with wrap-around (keys and buttons), a search that finds
// nothing, and the pending record settled before a move.

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/find_box.h"
#include "editor/find_controller.h"
#include "editor/testing/editor_rig.h"

#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using State = vocab::store::Table::State;
using vocab::store::WordRecord;

// In "numpp" order: 1 2 3 4 5 12 13 120.
const std::vector<WordRecord> kWords = {
    {1, QStringLiteral("mother"), QStringLiteral("мать"), QStringLiteral("[ˈmʌðə]")},
    {2, QStringLiteral("father"), QStringLiteral("отец"), QStringLiteral("[ˈfɑːðə]")},
    {3, QStringLiteral("Hedgehog"), QStringLiteral("ёж"), QStringLiteral("[ˈhedʒhɒɡ]")},
    {4, QStringLiteral("spruce"), QStringLiteral("ель"), QStringLiteral("[spruːs]")},
    {5, QStringLiteral("beetle"), QStringLiteral("Жук"), QStringLiteral("[ˈbiːtl]")},
    {12, QStringLiteral("tree"), QStringLiteral("дерево"), QStringLiteral("[triː]")},
    {120, QStringLiteral("forest"), QStringLiteral("лес"), QStringLiteral("[ˈfɒrɪst]")},
    {13, QStringLiteral("grandmother"), QStringLiteral("бабушка"), QStringLiteral("[ˈɡrænmʌðə]")},
};

class EditorFindTest : public ::testing::Test {
protected:
    void SetUp() override { rig.start(); }

    FindController &finder() const { return *form.DBGrid1->findChild<FindController *>(); }
    FindBox &box() const { return *finder().box(); }
    // Ctrl+F, then TEXT typed over what the box held.
    void find(const QString &text)
    {
        rig.press(Qt::Key_F, Qt::ControlModifier);
        rig.type(text);
    }
    // A key that starts a search through the records, and the wait until it has ended.
    void search(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        rig.press(key, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !finder().isSearching(); }, 5000))
            << "the search was still running after 5 s";
    }
    QString currentEnglish() const { return rig.currentText(1); }

    EditorRig rig{kWords};
    TForm1 &form = rig.form();
};

TEST_F(EditorFindTest, CtrlFOpensTheBoxAndEscClosesItAndGivesTheFocusBackToTheGrid)
{
    EXPECT_FALSE(box().isVisible());
    rig.clickCell(0, 1);
    rig.press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box().textBox());
    EXPECT_LT(box().geometry().bottom(), form.DBGrid1->height());
    EXPECT_GT(box().geometry().top(), form.DBGrid1->height() / 2);

    rig.press(Qt::Key_Escape);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.DBGrid1);
    // Typing in the grid again opens the current cell, as it always does.
    rig.type(QStringLiteral("m"));
    ASSERT_NE(rig.openCell(), nullptr);
    EXPECT_EQ(rig.openCell()->text(), QStringLiteral("mother"));
}

TEST_F(EditorFindTest, TypingMovesToTheFirstRecordThatBeginsWithTheTextInTheCurrentOrder)
{
    struct Case {
        QPushButton *order;
        const char *text;
        const char *english;
    };
    const Case cases[] = {
        {form.Button5, "ё", "Hedgehog"},                                         // Ё on its own, after Е
        {form.Button5, "Е", "spruce"},                                           // Е is not Ё
        {form.Button5, "жУ", "beetle"},                                          // Cyrillic, case-blind
        {form.Button5, "л", "forest"},      {form.Button4, "HEDGE", "Hedgehog"}, // Latin, case-blind
        {form.Button4, "g", "grandmother"}, {form.Button6, "[s", "spruce"},
        {form.Button3, "12", "tree"}, // numbers: 12 before 120
        {form.Button3, "120", "forest"},    {form.Button3, "1", "mother"},
    };
    for (const Case &c : cases) {
        rig.click(c.order);
        find(QString::fromUtf8(c.text));
        EXPECT_EQ(currentEnglish(), QString::fromUtf8(c.english)) << c.order->text().toStdString() << " " << c.text;
        EXPECT_EQ(box().status(), QString());
        EXPECT_EQ(form.DBGrid1->currentIndex().row(), rig.currentRow());
        rig.press(Qt::Key_Escape);
    }
}

TEST_F(EditorFindTest, TheBoxNamesTheOrdersFieldAndTypingGoesOnThroughEveryFieldBeforeNotFound)
{
    struct Case {
        QPushButton *order;
        const char *caption;
        const char *text;
        const char *english;
        int column; // of the cell made current
        const char *status;
    };
    const Case cases[] = {
        {form.Button3, "Find in «№ П/п»:", "hedge", "Hedgehog", 1, "Found in «English word»"},
        {form.Button3, "Find in «№ П/п»:", "Жу", "beetle", 2, "Found in «Русское слово»"},
        {form.Button3, "Find in «№ П/п»:", "12", "tree", 0, ""}, // the seek on the order's index
        {form.Button4, "Find in «English word»:", "HEDGE", "Hedgehog", 1, ""},
        {form.Button4, "Find in «English word»:", "20", "forest", 0, "Found in «№ П/п»"},
        {form.Button5, "Find in «Русское слово»:", "ʌð", "grandmother", 3, "Found in «Транскрипция»"},
        {form.Button6, "Find in «Транскрипция»:", "ель", "spruce", 2, "Found in «Русское слово»"},
        {form.Button6, "Find in «Транскрипция»:", "[ˈb", "beetle", 3, ""},
    };
    for (const Case &c : cases) {
        rig.click(c.order);
        find(QString::fromUtf8(c.text));
        EXPECT_FALSE(finder().isSearching()) << c.text; // a small table is read as the key is typed
        EXPECT_EQ(box().caption(), QString::fromUtf8(c.caption)) << c.text;
        EXPECT_EQ(currentEnglish(), QString::fromUtf8(c.english)) << c.text;
        EXPECT_EQ(form.DBGrid1->currentIndex().column(), c.column) << c.text;
        EXPECT_EQ(form.DBGrid1->currentIndex().row(), rig.currentRow()) << c.text;
        EXPECT_TRUE(form.DBGrid1->selectionModel()->isSelected(form.DBGrid1->currentIndex())) << c.text;
        EXPECT_EQ(box().status(), QString::fromUtf8(c.status)) << c.text;
        rig.press(Qt::Key_Escape);
    }
    // The caption follows a new order while the box is open.
    rig.press(Qt::Key_F, Qt::ControlModifier);
    rig.click(form.Button5);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().caption(), QStringLiteral("Find in «Русское слово»:"));
}

TEST_F(EditorFindTest, TheBoxButtonsFindTheNextAndThePreviousRecordAndCloseTheBox)
{
    find(QStringLiteral("MOTHER")); // mother (row 0) and grandmother (row 6)
    ASSERT_EQ(rig.currentRow(), 0);
    const auto button = [this](const char *tip) {
        for (QToolButton *button : box().findChildren<QToolButton *>()) {
            if (button->toolTip().startsWith(QLatin1String(tip)))
                return button;
        }
        ADD_FAILURE() << "no button " << tip;
        return static_cast<QToolButton *>(nullptr);
    };
    const auto clickAndWait = [&](const char *tip) {
        rig.click(button(tip));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !finder().isSearching(); }, 5000));
    };
    clickAndWait("Next");
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));
    clickAndWait("Next");
    EXPECT_EQ(currentEnglish(), QStringLiteral("mother"));
    clickAndWait("Previous");
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));
    EXPECT_EQ(QApplication::focusWidget(), box().textBox()); // typing goes on after a click

    rig.click(button("Close"));
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form.DBGrid1);
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));
}

TEST_F(EditorFindTest, TextThatBeginsNoKeyShowsNotFoundInTheBoxAndStays)
{
    rig.click(form.Button4);
    find(QStringLiteral("s"));
    EXPECT_EQ(currentEnglish(), QStringLiteral("spruce"));
    rig.type(QStringLiteral("x"));
    EXPECT_EQ(currentEnglish(), QStringLiteral("spruce"));
    EXPECT_EQ(box().status(), QStringLiteral("Not found"));
    EXPECT_TRUE(rig.user().seen().isEmpty()); // in the box, not in a message box
    rig.press(Qt::Key_Backspace);
    EXPECT_EQ(box().status(), QString());
}

TEST_F(EditorFindTest, NextAndPreviousFindTheTextAnywhereAndWrapAtTheEnds)
{
    find(QStringLiteral("MOTHER")); // mother (row 0) and grandmother (row 6)
    EXPECT_EQ(rig.currentRow(), 0);
    search(Qt::Key_F3);
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));
    search(Qt::Key_F3);
    EXPECT_EQ(currentEnglish(), QStringLiteral("mother")); // round from the end
    search(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother")); // round from the beginning
    search(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(currentEnglish(), QStringLiteral("mother"));
    search(Qt::Key_Return);
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));

    // Any of the four fields; Ё apart from Е. The one record holding the text is found again.
    rig.press(Qt::Key_F, Qt::ControlModifier);
    rig.type(QStringLiteral("ЕЛ"));
    search(Qt::Key_F3);
    EXPECT_EQ(currentEnglish(), QStringLiteral("spruce"));
    // Typed text that begins no number is found as it is typed (grandmother, after spruce).
    rig.press(Qt::Key_F, Qt::ControlModifier);
    rig.type(QStringLiteral("ʌð"));
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));
    search(Qt::Key_F3);
    EXPECT_EQ(currentEnglish(), QStringLiteral("mother"));
    // With the box closed F3 opens it and searches on.
    rig.press(Qt::Key_Escape);
    form.DBGrid1->setFocus();
    search(Qt::Key_F3);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(currentEnglish(), QStringLiteral("grandmother"));
}

TEST_F(EditorFindTest, ASearchThatFindsNothingSaysSoAndAnEscStopsARunningSearch)
{
    find(QStringLiteral("zz"));
    search(Qt::Key_F3);
    EXPECT_EQ(rig.currentRow(), 0);
    EXPECT_EQ(box().status(), QStringLiteral("Not found"));

    rig.press(Qt::Key_F, Qt::ControlModifier);
    rig.type(QStringLiteral("120"));
    rig.press(Qt::Key_Escape);
    rig.press(Qt::Key_F3); // the search begins at the next turn of the event loop
    ASSERT_TRUE(finder().isSearching());
    rig.press(Qt::Key_Escape);
    EXPECT_FALSE(finder().isSearching());
    EXPECT_TRUE(box().isVisible()); // the first Esc stops, the next one closes
    QTest::qWait(50);
    EXPECT_EQ(currentEnglish(), QStringLiteral("forest")); // where typing had put it
    EXPECT_EQ(box().status(), QString());
}

// Past the first run of records that a search reads in order, a text few records hold is found
// among all of them at once: the answer is still the record the walk would meet first.
TEST(EditorFindFewTest, AFewMatchesFarAwayAreFoundAsTheWalkFindsThemBothWaysAndRoundTheEnds)
{
    std::vector<WordRecord> words;
    words.reserve(3000);
    for (int i = 0; i < 3000; ++i)
        words.push_back({i, QStringLiteral("word%1").arg(i), QStringLiteral("слово"), QString()});
    for (const int far : {100, 1200, 2400})
        words[size_t(far)].russian = QStringLiteral("Ёжик %1").arg(far);
    EditorRig rig{words};
    rig.start();
    FindController &finder = *rig.form().DBGrid1->findChild<FindController *>();
    const auto search = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        rig.press(key, modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finder.isSearching(); }, 5000));
        return rig.currentRow();
    };
    rig.press(Qt::Key_F, Qt::ControlModifier);
    rig.type(QStringLiteral("ёЖИ")); // begins no number: the search through every field, from row 0
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finder.isSearching(); }, 5000));
    EXPECT_EQ(rig.currentRow(), 100);
    EXPECT_EQ(finder.box()->status(), QStringLiteral("Found in «Русское слово»"));
    EXPECT_EQ(search(Qt::Key_F3), 1200);
    EXPECT_EQ(search(Qt::Key_F3), 2400);
    EXPECT_EQ(search(Qt::Key_F3), 100);                     // round the end
    EXPECT_EQ(search(Qt::Key_F3, Qt::ShiftModifier), 2400); // and back round the beginning
    EXPECT_EQ(search(Qt::Key_F3, Qt::ShiftModifier), 1200);
    finder.box()->textBox()->setText(QStringLiteral("ежик")); // Е is not Ё
    EXPECT_EQ(search(Qt::Key_F3), 1200);
    EXPECT_EQ(finder.box()->status(), QStringLiteral("Not found"));
}

TEST(EditorFindEmptyTest, AnEmptyTableFindsNothing)
{
    EditorRig rig{{}};
    rig.start();
    FindController &finder = *rig.form().DBGrid1->findChild<FindController *>();
    rig.press(Qt::Key_F, Qt::ControlModifier);
    rig.type(QStringLiteral("a"));
    EXPECT_EQ(finder.box()->status(), QStringLiteral("Not found"));
    rig.press(Qt::Key_F3);
    EXPECT_FALSE(finder.isSearching());
    EXPECT_EQ(finder.box()->status(), QStringLiteral("Not found"));
}

TEST_F(EditorFindTest, APendingRecordIsSettledBeforeTheMoveAsAnArrowKeySettlesIt)
{
    rig.click(form.Button1);
    rig.clickCell(1, 1); // father
    rig.type(QStringLiteral("s"));
    ASSERT_EQ(form.Table1.state(), State::Edit);
    find(QStringLiteral("1")); // within the box nothing moves yet: 1 is "mother", row 0
    EXPECT_EQ(form.Table1.state(), State::Browse);
    EXPECT_EQ(currentEnglish(), QStringLiteral("mother"));
    const QStringList stored = rig.storedWords();
    EXPECT_EQ(stored.size(), 8);
    EXPECT_NE(stored[1], QStringLiteral("father")); // the typed change was saved

    // An untouched new record is dropped, as an arrow key drops it.
    form.DBGrid1->setFocus();
    rig.press(Qt::Key_Insert);
    ASSERT_EQ(form.Table1.state(), State::Insert);
    find(QStringLiteral("ʌð"));
    search(Qt::Key_F3);
    EXPECT_EQ(form.Table1.state(), State::Browse);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 8);
    EXPECT_EQ(rig.storedWords().size(), 8);
}

} // namespace
} // namespace vocab::vocedit
