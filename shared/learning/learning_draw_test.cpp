// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/learning_draw.h"

#include "shared/core/failure.h"
#include "shared/frame/main_window.h"
#include "shared/frame/testing/box_answerer.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace vocab::learning {
namespace {

using store::testing::WordBase;

class LearningDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::clearEndRequest();
        rig.clockAdvances = true;
        rig.words.pairDraw = &draw;
    }

    // Puts the numbered words FIRST to LAST into BOX.
    void putInBox(int first, int last, int box)
    {
        for (int number = first; number <= last; ++number)
            draw.progress().put({WordBase::englishWord(number), box, 1, 0});
    }

    // The number of the record at POSITION of the open table.
    int numberAt(std::int64_t position)
    {
        rig.Table1.moveTo(position);
        return rig.Table1.fieldText(QStringLiteral("Npp")).toInt();
    }

    QTemporaryDir learner;
    strip_tick::testing::StripRig rig;
    LearningDraw draw{rig.random, learner.filePath(QStringLiteral("progress.db"))};
    frame::testing::BoxAnswerer answerer;
};

TEST_F(LearningDrawTest, BoxesAreDrawnByWeightTimesWordsAndNeverTwiceInARow)
{
    // 50 new words, 20 in box 2, 20 in box 3, 10 in box 5: weights 3200 : 320 : 80 : 10.
    rig.base.addNumbered(100);
    putInBox(51, 70, 2);
    putInBox(71, 90, 3);
    putInBox(91, 100, 5);
    const auto boxOf = [](int number) { return number <= 50 ? 1 : number <= 70 ? 2 : number <= 90 ? 3 : 5; };
    rig.Table1.open();
    rig.Table1.setIndexName(QStringLiteral("numpp"));
    std::map<int, int> drawn;
    constexpr int kDraws = 100000;
    std::int64_t previous = -1;
    for (int i = 0; i < kDraws; ++i) {
        const std::int64_t position = draw.drawPosition(rig.Table1, 100, previous);
        ASSERT_NE(position, previous) << "draw " << i;
        ++drawn[boxOf(numberAt(position))];
        previous = position;
    }
    // Each box's share within 5% of its own (and 0.002 of the whole) of weight times words.
    const std::map<int, double> expected{{1, 3200 / 3610.0}, {2, 320 / 3610.0}, {3, 80 / 3610.0}, {5, 10 / 3610.0}};
    for (const auto &[box, share] : expected)
        EXPECT_NEAR(drawn[box] / double(kDraws), share, std::max(0.002, share * 0.05)) << "box " << box;
    EXPECT_EQ(drawn.count(4), 0u);
}

TEST_F(LearningDrawTest, AMostlyKnownLearnersNewWordsComeByTheirWeightEachAsLikely)
{
    // Nine words in ten known: 20 new words, 45 in each of boxes 2 to 5; weights
    // 1280 : 720 : 180 : 90 : 45. A new word is found among known ones by position alone.
    rig.base.addNumbered(200);
    putInBox(21, 65, 2);
    putInBox(66, 110, 3);
    putInBox(111, 155, 4);
    putInBox(156, 200, 5);
    const auto boxOf = [](int number) { return number <= 20 ? 1 : 2 + (number - 21) / 45; };
    rig.Table1.open();
    rig.Table1.setIndexName(QStringLiteral("numpp"));
    std::map<int, int> drawn;
    std::map<int, int> newWords;
    constexpr int kDraws = 20000;
    std::int64_t previous = -1;
    for (int i = 0; i < kDraws; ++i) {
        const std::int64_t position = draw.drawPosition(rig.Table1, 200, previous);
        ASSERT_NE(position, previous) << "draw " << i;
        const int number = numberAt(position);
        ++drawn[boxOf(number)];
        if (number <= 20)
            ++newWords[number];
        previous = position;
    }
    const double total = 1280 + 720 + 180 + 90 + 45;
    const std::map<int, double> expected{
        {1, 1280 / total}, {2, 720 / total}, {3, 180 / total}, {4, 90 / total}, {5, 45 / total}};
    for (const auto &[box, share] : expected)
        EXPECT_NEAR(drawn[box] / double(kDraws), share, std::max(0.003, share * 0.05)) << "box " << box;
    // Each new word within 20% of a twentieth of box 1's draws.
    ASSERT_EQ(newWords.size(), 20u);
    for (const auto &[number, times] : newWords)
        EXPECT_NEAR(times, drawn[1] / 20.0, drawn[1] / 20.0 * 0.2) << "word " << number;
}

TEST_F(LearningDrawTest, TicksNeverShowOneRecordTwiceInARow)
{
    struct Case {
        const char *name;
        int words;
        int knownBox; // the box of every word; 1: none marked
    };
    for (const Case &c : {Case{"all new", 5, 1}, Case{"all known, one box", 5, 3}, Case{"two words, known", 2, 5},
                          Case{"all in the last box", 30, 5}}) {
        SCOPED_TRACE(c.name);
        rig.base.removeAll();
        draw.progress().reset();
        rig.base.addNumbered(c.words);
        rig.EDPrev.clear();
        if (c.knownBox > 1) {
            rig.Table1.open();
            rig.Table1.first();
            for (; !rig.Table1.eof(); rig.Table1.next())
                draw.progress().put({rig.Table1.fieldText(QStringLiteral("Eword")), c.knownBox, 1, 0});
            rig.Table1.close();
        }
        strip_tick::startupDraw(rig.words);
        std::map<QString, int> shown;
        QString last = rig.Label1.text();
        for (int i = 0; i < 400; ++i) {
            strip_tick::tick(rig.words);
            ASSERT_NE(rig.Label1.text(), last) << "tick " << i;
            last = rig.Label1.text();
            ++shown[last];
            EXPECT_EQ(draw.shownWord(), last);
        }
        EXPECT_EQ(int(shown.size()), c.words) << "every word comes";
    }
}

TEST_F(LearningDrawTest, OneWordIsShownAtEveryTick)
{
    rig.base.addNumbered(1);
    putInBox(1, 1, 4);
    strip_tick::startupDraw(rig.words);
    for (int i = 0; i < 5; ++i) {
        strip_tick::tick(rig.words);
        EXPECT_EQ(rig.Label1.text(), WordBase::englishWord(1));
    }
    EXPECT_EQ(rig.EDPrev.text(), QStringLiteral("0"));
}

TEST_F(LearningDrawTest, MarksGoToTheWordShownLast)
{
    EXPECT_EQ(draw.markShown(true), std::nullopt) << "nothing shown yet";
    rig.base.addNumbered(3);
    strip_tick::startupDraw(rig.words);
    const QString word = rig.Label1.text();
    EXPECT_EQ(draw.markShown(true), 2);
    EXPECT_EQ(draw.markShown(true), 3);
    EXPECT_EQ(draw.markShown(false), 1);
    EXPECT_EQ(draw.progress().entries().front().word, word);
}

TEST_F(LearningDrawTest, AWordGoneFromTheBaseLeavesTheProgressAtItsDraw)
{
    // Box 4 holds only the word gone: its draws seek it by key, and find it gone.
    rig.base.addNumbered(4);
    putInBox(1, 4, 5);
    draw.progress().put({QStringLiteral("gone"), 4, 1, 0});
    strip_tick::startupDraw(rig.words);
    for (int i = 0; i < 200; ++i)
        strip_tick::tick(rig.words);
    EXPECT_EQ(draw.progress().box(QStringLiteral("gone")), 1) << "forgotten: a word never marked";
    EXPECT_EQ(draw.progress().entries().size(), 4u);
}

TEST(LearningDrawFile, AProgressFileThatCannotBeMadeIsSaidOnceAndTheStripDrawsOn)
{
    frame::clearEndRequest();
    QTemporaryDir learner;
    QFile notAFolder(learner.filePath(QStringLiteral("data")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    strip_tick::testing::StripRig rig;
    rig.clockAdvances = true;
    LearningDraw draw{rig.random, learner.filePath(QStringLiteral("data/vocab/progress.db"))};
    rig.words.pairDraw = &draw;
    rig.base.addNumbered(3);
    frame::testing::BoxAnswerer answerer;
    strip_tick::startupDraw(rig.words);
    EXPECT_TRUE(rig.Timer1.isEnabled()) << "the strip goes on";
    QString last = rig.Label1.text();
    for (int i = 0; i < 20; ++i) {
        strip_tick::tick(rig.words);
        EXPECT_NE(rig.Label1.text(), last);
        last = rig.Label1.text();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(answerer.texts().size(), 1) << "said once";
    EXPECT_TRUE(answerer.texts().front().contains(learner.filePath(QStringLiteral("data/vocab"))))
        << answerer.texts().front().toStdString();
}

} // namespace
} // namespace vocab::learning
