// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/word_draw.h"

#include "shared/core/failure.h"
#include "shared/frame/main_window.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"
#include "shared/test_support/qt_print.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::strip_tick {
namespace {

using store::testing::WordBase;

// Clock readings whose draw below 3 gives the position named (see the random source's tests).
constexpr quint32 kGivesPosition0Of3 = 0;
constexpr quint32 kGivesPosition1Of3 = 20;
constexpr quint32 kGivesPosition2Of3 = 30;

// GoogleTest builds a new fixture object for each test, so no table, label or clock state carries
// over. Tests choose the drawn position by setting the clock reading before a draw.
class WordDrawTest : public ::testing::Test {
protected:
    // The end request lives outside the fixture, so one raised by an earlier test would still be
    // seen here.
    void SetUp() override { frame::clearEndRequest(); }

    // Runs F and returns the message of the Failure it throws ("" when it returns).
    template <class F>
    static QString failureOf(F f)
    {
        try {
            f();
        } catch (const Failure &failure) {
            return failure.message();
        }
        // Returning normally gives an empty string, so a comparison with an expected message fails
        // when nothing was thrown. Exceptions of other types pass through to GoogleTest.
        return {};
    }

    // The numbered record at POSITION of the table is shown.
    void expectPair(int position)
    {
        // Positions start at 0 and numbered words at 1: position 2 expects word 3.
        EXPECT_EQ(rig.Label1.text(), WordBase::englishWord(position + 1));
        EXPECT_EQ(rig.Label2.text(), WordBase::russianWord(position + 1));
    }

    testing::StripRig rig;
    frame::testing::BoxAnswerer answerer;
};

TEST_F(WordDrawTest, CountWalksEveryRecord)
{
    rig.base.addNumbered(5);
    rig.Table1.open();
    // Moves off the first record, to show that the count does not depend on where the table
    // stands: still 5, not 4.
    rig.Table1.next();
    EXPECT_EQ(countRecords(rig.Table1), 5);
    EXPECT_TRUE(rig.Table1.eof());
}

TEST_F(WordDrawTest, StartupDrawShowsAndStoresTheDrawnPosition)
{
    rig.base.addNumbered(3);
    rig.Timer1.setInterval(10000);
    rig.clockReading = kGivesPosition2Of3;
    startupDraw(rig.words);
    EXPECT_EQ(rig.EDPrev.text(), "2");
    expectPair(2);
    EXPECT_EQ(rig.Label1.size(), rig.Label1.sizeHint()); // the label fits its word
    EXPECT_TRUE(rig.Timer1.isEnabled());
    EXPECT_EQ(rig.Timer1.interval(), 10000u);
    EXPECT_FALSE(rig.Table1.isOpen());
    EXPECT_TRUE(answerer.seen().isEmpty());
}

TEST_F(WordDrawTest, StartupDrawWithOneRecordStoresZero)
{
    rig.base.addNumbered(1);
    // Whatever the reading, 0 is the only position below a count of 1.
    rig.clockReading = 86399999;
    startupDraw(rig.words);
    EXPECT_EQ(rig.EDPrev.text(), "0");
    expectPair(0);
    EXPECT_TRUE(rig.Timer1.isEnabled());
}

TEST_F(WordDrawTest, StartupDrawOnAnEmptyTableShowsTheEmptyStoreMessage)
{
    startupDraw(rig.words);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().first().text,
              QString::fromUtf8("База пустая.\nЗанесите данные в обучающую базу,\n"
                                "А затем повторите попытку."));
    EXPECT_EQ(answerer.seen().first().icon, QMessageBox::NoIcon);
    // The draw stores its position before the walk finds the end flag, so EDPrev changes although
    // no word is shown.
    EXPECT_EQ(rig.EDPrev.text(), "0");
    EXPECT_EQ(rig.Label1.text(), "Label1");
    EXPECT_EQ(rig.Label2.text(), "Label2");
    EXPECT_FALSE(rig.Timer1.isEnabled());
    EXPECT_FALSE(rig.Table1.isOpen());
    EXPECT_FALSE(frame::endRequested()); // the show-time check ends the program, not the draw
}

// A record with a blank word at the drawn position, at start-up and at a tick.
struct BlankCase {
    const char *name;
    std::optional<QString> eword;
    std::optional<QString> rword;
    QString label1After; // "" keeps what Label1 showed before
};

// The two cases stop showPair at different steps. A blank Eword throws before either label is
// touched; a blank Rword throws after Label1 already shows the English word.
class BlankWordTest : public WordDrawTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankWordTest, StartupDrawStopsAtTheBlankWord)
{
    const BlankCase c = GetParam();
    rig.base.addNumbered(2);
    // Becomes the third record, at position 2, which the reading below selects.
    rig.base.add(c.eword, c.rword);
    rig.clockReading = kGivesPosition2Of3;
    EXPECT_EQ(failureOf([&] { startupDraw(rig.words); }), "Invalid variant type conversion");
    EXPECT_EQ(rig.EDPrev.text(), "2");
    EXPECT_EQ(rig.Label1.text(), c.label1After.isEmpty() ? "Label1" : c.label1After);
    EXPECT_EQ(rig.Label2.text(), "Label2");
    // The exception leaves startupDraw before it enables the timer or closes the table, so the
    // timer stays off and the table open.
    EXPECT_FALSE(rig.Timer1.isEnabled());
    EXPECT_TRUE(rig.Table1.isOpen());
}

TEST_P(BlankWordTest, TickStopsAtTheBlankWordAndTheNextTickFindsTheTableOpen)
{
    const BlankCase c = GetParam();
    rig.base.addNumbered(2);
    rig.base.add(c.eword, c.rword);
    rig.clockReading = kGivesPosition0Of3;
    startupDraw(rig.words);
    rig.clockReading = kGivesPosition2Of3;
    EXPECT_EQ(failureOf([&] { tick(rig.words); }), "Invalid variant type conversion");
    // The new position is stored before the words are read, so the failed record counts as the
    // previous one for the next tick.
    EXPECT_EQ(rig.EDPrev.text(), "2");
    EXPECT_EQ(rig.Label1.text(), c.label1After.isEmpty() ? WordBase::englishWord(1) : c.label1After);
    EXPECT_EQ(rig.Label2.text(), WordBase::russianWord(1));
    EXPECT_TRUE(rig.Table1.isOpen());

    // The reading has to change: EDPrev now holds 2, and a clock standing at a reading that gives
    // 2 would keep noRepeatDraw looping for ever.
    rig.clockReading = kGivesPosition1Of3;
    tick(rig.words);
    expectPair(1);
    EXPECT_FALSE(rig.Table1.isOpen());
}

// GoogleTest builds the test names from this function's result, so case names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Blanks, BlankWordTest,
                         ::testing::Values(BlankCase{"BlankEnglish", std::nullopt, QStringLiteral("ночь"), {}},
                                           BlankCase{"BlankRussian", QStringLiteral("night"), std::nullopt,
                                                     QStringLiteral("night")}),
                         [](const auto &info) { return info.param.name; });

TEST_F(WordDrawTest, OneRecordTicksMakeNoDraw)
{
    rig.base.addNumbered(1);
    startupDraw(rig.words);
    // Taken after the start-up draw, which reads the clock itself even for one record.
    const int readingsAtStartup = rig.clockReadings;
    for (int i = 0; i < 5; ++i) {
        // Overwritten so that expectPair proves the tick showed the pair again, rather than
        // finding the old text.
        rig.Label1.setText("other");
        tick(rig.words);
        expectPair(0);
        EXPECT_EQ(rig.EDPrev.text(), "0");
    }
    // With one record, tick must skip noRepeatDraw, which could never find a position other than
    // 0.
    EXPECT_EQ(rig.clockReadings, readingsAtStartup);
}

// Another program moves or copies another base's word table over the strip's between two
// ticks: the next tick shows a word of the file that is there now.
TEST_F(WordDrawTest, TickSeesATableFileReplacedAtItsPath)
{
    for (const bool rename : {true, false}) {
        // A rig for each round, so the second replacement starts from an original file again.
        testing::StripRig strip;
        strip.base.addNumbered(1);
        const QString path = QDir(strip.base.directory()).filePath(QStringLiteral("enru.db"));
        store::testing::backdate(path);
        startupDraw(strip.words);
        EXPECT_EQ(strip.Label1.text(), WordBase::englishWord(1));
        // A single record, so the tick shows it without a draw and the clock plays no part.
        const WordBase other({{1, QStringLiteral("new"), QStringLiteral("новое"), QString()}});
        store::testing::putFileAt(other.wordFile(), path, rename);
        tick(strip.words);
        EXPECT_EQ(strip.Label1.text(), QStringLiteral("new")) << (rename ? "mv" : "cp");
        EXPECT_EQ(strip.Label2.text(), QStringLiteral("новое"));
    }
}

TEST_F(WordDrawTest, TwoRecordsAlternateStrictly)
{
    rig.base.addNumbered(2);
    // Needed for the loop to end: about to repeat a position, noRepeatDraw redraws until a later
    // reading gives the other one.
    rig.clockAdvances = true;
    startupDraw(rig.words);
    int shown = rig.EDPrev.text().toInt();
    for (int i = 0; i < 40; ++i) {
        tick(rig.words);
        // With two records the only position allowed is the other one: 0 becomes 1, and 1 becomes
        // 0.
        shown = 1 - shown;
        ASSERT_EQ(rig.EDPrev.text(), QString::number(shown)) << "tick " << i;
        expectPair(shown);
    }
}

TEST_F(WordDrawTest, PreviousIndexBeyondTheCountTakesTheFirstDraw)
{
    rig.base.addNumbered(3);
    rig.Table1.open(); // a reconnect leaves the table open: the tick works on as usual
    rig.EDPrev.setText("7");
    rig.clockReading = kGivesPosition1Of3;
    tick(rig.words);
    // No position below 3 can equal 7, so the first draw is accepted and the clock is read just
    // once.
    EXPECT_EQ(rig.clockReadings, 1);
    EXPECT_EQ(rig.EDPrev.text(), "1");
    expectPair(1);
    EXPECT_FALSE(rig.Table1.isOpen());
}

TEST_F(WordDrawTest, RecordsAddedBetweenTicksTakePart)
{
    rig.base.addNumbered(2);
    rig.clockReading = kGivesPosition0Of3;
    startupDraw(rig.words);
    // Added while the table is closed. The tick opens it again and counts 3, which makes position
    // 2 possible.
    rig.base.addNumbered(1);
    rig.clockReading = kGivesPosition2Of3;
    tick(rig.words);
    EXPECT_EQ(rig.EDPrev.text(), "2");
    expectPair(2);
}

TEST_F(WordDrawTest, NoRepeatDrawEndsOnceTheClockMovesOn)
{
    rig.base.addNumbered(3);
    rig.clockAdvances = true;
    rig.clockReading = kGivesPosition0Of3; // readings 0 to 10 give position 0, 11 gives 1
    rig.EDPrev.setText("0");
    EXPECT_EQ(noRepeatDraw(rig.words, 3), 1);
    EXPECT_EQ(rig.EDPrev.text(), "1");
    // Eleven readings, 0 to 10, repeat position 0 and are rejected; the twelfth, 11, gives 1.
    EXPECT_EQ(rig.clockReadings, 12);
}

TEST_F(WordDrawTest, EmptyPreviousIndexFailsEveryDrawButNotOneRecordTicks)
{
    rig.base.addNumbered(1);
    // Runs without a start-up draw, so EDPrev is still empty. With one record the tick never reads
    // it.
    tick(rig.words);
    expectPair(0);
    EXPECT_EQ(rig.EDPrev.text(), "");

    rig.base.addNumbered(1);
    // The second round starts with the table left open by the first. It fails alike, because the
    // exception comes before a number is stored in EDPrev.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(failureOf([&] { tick(rig.words); }), "'' is not a valid integer value");
        EXPECT_TRUE(rig.Table1.isOpen());
    }
}

TEST_F(WordDrawTest, EmptyTableAtATickEndsTheProgramAfterOk)
{
    rig.base.addNumbered(2);
    // Named for three records, but this reading also gives position 1 of two, as the last check
    // expects.
    rig.clockReading = kGivesPosition1Of3;
    startupDraw(rig.words);
    rig.base.removeAll();
    tick(rig.words);
    EXPECT_EQ(answerer.texts(), QStringList{kEmptyStoreMessage});
    EXPECT_TRUE(frame::endRequested());
    EXPECT_FALSE(rig.Table1.isOpen());
    // The tick finds the table empty before it touches the labels, so the last pair stays on show.
    expectPair(1);
}

} // namespace
} // namespace vocab::strip_tick
