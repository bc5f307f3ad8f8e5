// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Help with new records, a setting of the kit's: off, a new record starts blank and a word the
// base holds goes unremarked, as designed; on, Insert and Down at the end offer the next free
// number (never past the largest a record holds), a record that nothing was typed into stays
// untouched, and an English word already there is pointed out in a line without a box.

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/testing/editor_rig.h"

#include "shared/frame/testing/config_home.h"
#include "shared/store/table.h"
#include "shared/test_support/qt_print.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::vocedit {
namespace {

using testing::EditorRig;
using vocab::frame::testing::ConfigHome;
using vocab::store::WordRecord;
using State = vocab::store::Table::State;

// In "numpp" order: 1 3 13 120; 120 is the highest though it is not the last one stored.
const std::vector<WordRecord> kWords = {
    {1, QStringLiteral("mother"), QStringLiteral("мать"), {}},
    {3, QStringLiteral("Hedgehog"), QStringLiteral("ёж"), {}},
    {120, QStringLiteral("forest"), QStringLiteral("лес"), {}},
    {13, QStringLiteral("tree"), QStringLiteral("дерево"), {}},
};

class EditorNewRecordTest : public ::testing::Test {
protected:
    explicit EditorNewRecordTest(bool on, const std::vector<WordRecord> &words = kWords)
        : home(on)
        , rig(words)
    {
        rig.start();
        rig.click(form.Button1);
    }

    struct Home : ConfigHome {
        explicit Home(bool on)
        {
            if (on)
                writeSettings("[editor]\nnewRecordHelp=true\n");
        }
    };

    // Down on the last record: a new one at the end, its English cell current.
    void appendAtEnd()
    {
        rig.clickCell(0, 1);
        rig.press(Qt::Key_End, Qt::ControlModifier);
        rig.press(Qt::Key_Down);
    }
    // WORD typed into the current (English) cell, which Tab then leaves.
    void typeWord(const QString &word)
    {
        rig.type(word);
        rig.press(Qt::Key_Tab);
    }
    const QLabel *notice() const
    {
        const auto *line = form.DBGrid1->findChild<QLabel *>(QStringLiteral("newRecordNotice"));
        return line && line->isVisible() ? line : nullptr;
    }
    // The number stored with WORD (empty for a blank one), read after "End Input".
    QString storedNumberOf(const QString &word)
    {
        rig.click(form.Button2);
        for (form.Table1.first(); !form.Table1.eof(); form.Table1.next()) {
            if (form.Table1.fieldText(QStringLiteral("Eword")) == word)
                return form.Table1.fieldValue(QStringLiteral("Npp")).toString();
        }
        return QStringLiteral("<no record>");
    }

    Home home;
    EditorRig rig;
    TForm1 &form = rig.form();
};

class HelpOff : public EditorNewRecordTest {
protected:
    HelpOff()
        : EditorNewRecordTest(false)
    {
    }
};

class HelpOn : public EditorNewRecordTest {
protected:
    HelpOn()
        : EditorNewRecordTest(true)
    {
    }
};

TEST_F(HelpOff, NewRecordsStartBlankAndAWordAlreadyThereGoesUnremarked)
{
    rig.clickCell(1, 1);
    rig.press(Qt::Key_Insert);
    EXPECT_EQ(form.Table1.state(), State::Insert);
    EXPECT_EQ(rig.currentText(0), QString());
    rig.press(Qt::Key_Escape);

    appendAtEnd();
    EXPECT_EQ(rig.currentText(0), QString());
    typeWord(QStringLiteral("hedgehog"));
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(storedNumberOf(QStringLiteral("hedgehog")), QString());
    EXPECT_TRUE(rig.user().seen().isEmpty());
}

TEST_F(HelpOn, InsertOffersTheNextNumberAndAnUntouchedRecordStaysUntouched)
{
    rig.clickCell(1, 1);
    rig.press(Qt::Key_Insert);
    EXPECT_EQ(form.Table1.state(), State::Insert);
    EXPECT_EQ(rig.currentText(0), QStringLiteral("121"));
    EXPECT_FALSE(form.Table1.modified());
    // Nothing typed: "End Input" drops it, as any untouched new record.
    rig.click(form.Button2);
    EXPECT_EQ(rig.storedWords(), QStringList({"mother", "Hedgehog", "tree", "forest"}));
}

TEST_F(HelpOn, DownAtTheEndOffersTheNumberAndTheRecordKeepsIt)
{
    appendAtEnd();
    EXPECT_EQ(rig.currentText(0), QStringLiteral("121"));
    typeWord(QStringLiteral("owl"));
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(storedNumberOf(QStringLiteral("owl")), QStringLiteral("121"));
}

TEST_F(HelpOn, ANumberTypedByTheUserWins)
{
    appendAtEnd();
    rig.press(Qt::Key_Backtab); // the number's cell
    rig.type(QStringLiteral("7"));
    rig.press(Qt::Key_Tab);
    typeWord(QStringLiteral("owl"));
    EXPECT_EQ(storedNumberOf(QStringLiteral("owl")), QStringLiteral("7"));
}

TEST_F(HelpOn, AWordAlreadyThereIsPointedOutWithoutABoxAndTypingGoesOn)
{
    appendAtEnd();
    typeWord(QStringLiteral("HEDGEHOG"));
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->text(), QStringLiteral("«Hedgehog» is in the base already: № П/п 3"));
    EXPECT_TRUE(rig.user().seen().isEmpty());
    // The user goes on in the Russian cell with the line in view; the record is theirs to keep.
    rig.type(QStringLiteral("ёжик"));
    EXPECT_NE(notice(), nullptr);
    rig.press(Qt::Key_Down);
    EXPECT_TRUE(rig.user().seen().isEmpty());
    EXPECT_EQ(rig.storedWords(), QStringList({"mother", "Hedgehog", "tree", "forest", "HEDGEHOG"}));
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(HelpOn, AWordThatOnlyBeginsAStoredOneIsNew)
{
    appendAtEnd();
    typeWord(QStringLiteral("hedge"));
    EXPECT_EQ(notice(), nullptr);
}

struct OfferCase {
    std::vector<WordRecord> words;
    QString offered;
};

class OfferTest : public EditorNewRecordTest, public ::testing::WithParamInterface<OfferCase> {
protected:
    OfferTest()
        : EditorNewRecordTest(true, GetParam().words)
    {
    }
};

TEST_P(OfferTest, OffersOnePastTheHighestAndNothingPastTheLargest)
{
    rig.clickCell(0, 1);
    rig.press(Qt::Key_Insert);
    EXPECT_EQ(form.Table1.state(), State::Insert);
    EXPECT_EQ(rig.currentText(0), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfferTest,
    ::testing::Values(OfferCase{{}, QStringLiteral("1")},
                      OfferCase{{{std::nullopt, QStringLiteral("blank"), {}, {}}}, QStringLiteral("1")},
                      OfferCase{{{-5, QStringLiteral("low"), {}, {}}}, QStringLiteral("-4")},
                      OfferCase{{{2147483646, QStringLiteral("big"), {}, {}}}, QStringLiteral("2147483647")},
                      OfferCase{{{1, QStringLiteral("one"), {}, {}}, {2147483647, QStringLiteral("top"), {}, {}}},
                                QString()}));

} // namespace
} // namespace vocab::vocedit
