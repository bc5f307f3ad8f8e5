// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's draws, on a real base with a pinned random source: only the lesson's records come,
// each merged range as likely per record, by box weight within the lesson, never one twice in
// a row; a lesson without records of its own is drawn as the whole base.

#include "shared/learning/learning_draw.h"

#include "shared/frame/testing/config_home.h"
#include "shared/learning/strip_learning.h"
#include "shared/settings/kit_settings.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace vocab::learning {
namespace {

using settings::NumberRange;
using store::testing::WordBase;

class LessonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.clockAdvances = true;
        rig.base.addNumbered(100);
        rig.Table1.open();
        rig.Table1.setIndexName(QStringLiteral("numpp"));
    }

    void putInBox(int first, int last, int box)
    {
        for (int number = first; number <= last; ++number)
            draw.progress().put({WordBase::englishWord(number), box, 1, 0});
    }

    // DRAWS draws of the numbers of the records drawn, never the one before.
    std::map<int, int> drawn(int draws)
    {
        std::map<int, int> numbers;
        std::int64_t previous = -1;
        for (int i = 0; i < draws; ++i) {
            const std::int64_t position = draw.drawPosition(rig.Table1, 100, previous);
            EXPECT_NE(position, previous) << "draw " << i;
            rig.Table1.moveTo(position);
            ++numbers[rig.Table1.fieldText(QStringLiteral("Npp")).toInt()];
            previous = position;
        }
        return numbers;
    }

    QTemporaryDir learner;
    strip_tick::testing::StripRig rig;
    LearningDraw draw{rig.random, learner.filePath(QStringLiteral("progress.db"))};
};

TEST_F(LessonTest, OnlyTheRecordsOfTheRangesComeEachAsLikelyWhereRangesOverlap)
{
    struct Case {
        const char *name;
        std::vector<NumberRange> numbers;
        std::vector<int> expected; // the numbers of the lesson
    };
    const auto span = [](int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
        return numbers;
    };
    std::vector<int> twoRanges = span(10, 19);
    for (int n : span(95, 100))
        twoRanges.push_back(n);
    for (const Case &c : {Case{"two ranges, one past the last record", {{95, 120}, {10, 19}}, twoRanges},
                          Case{"overlapping and touching", {{40, 50}, {45, 55}, {56, 56}, {48, 49}}, span(40, 56)},
                          Case{"one number", {{7, 7}, {7, 8}}, span(7, 8)}}) {
        SCOPED_TRACE(c.name);
        draw.setLesson({c.numbers, false});
        const int draws = 2000 * int(c.expected.size());
        const std::map<int, int> numbers = drawn(draws);
        ASSERT_EQ(numbers.size(), c.expected.size());
        for (int number : c.expected) {
            // Every one near its share: within 10% of 2000 (a deviation of 4.5 sigma).
            EXPECT_NEAR(numbers.count(number) ? numbers.at(number) : 0, 2000, 200) << number;
        }
    }
}

TEST_F(LessonTest, ALessonWithoutRecordsOfItsOwnIsDrawnAsTheWholeBase)
{
    // A range with no record: the whole base, every one of its words new.
    draw.setLesson({{{200, 300}, {0, 0}}, false});
    const std::map<int, int> wholeBase = drawn(5000);
    EXPECT_GT(wholeBase.size(), 90u);
    // One record: it, then another record of the base, never the same twice in a row.
    draw.setLesson({{{200, 300}, {42, 42}}, false});
    const std::map<int, int> one = drawn(1000);
    EXPECT_GE(one.at(42), 490);
    EXPECT_GT(one.size(), 2u);
}

TEST_F(LessonTest, BoxesComeByWeightWithinTheLessonAndOnlyNewOnesWhenAskedFor)
{
    // Within 1-20: 10 new words, 10 in box 5: shares 640 : 10, or 576 : 10 while the word before
    // is a new one and cannot come again. Outside the lesson, nothing counts.
    putInBox(11, 20, 5);
    putInBox(21, 100, 2);
    draw.setLesson({{{1, 20}}, false});
    std::map<int, int> numbers = drawn(20000);
    int known = 0;
    for (const auto &[number, times] : numbers) {
        EXPECT_LE(number, 20);
        known += number > 10 ? times : 0;
    }
    EXPECT_GT(known / 20000.0, 10 / 650.0 - 0.004);
    EXPECT_LT(known / 20000.0, 10 / 586.0 + 0.004);

    draw.setLesson({{{1, 20}}, true});
    numbers = drawn(5000);
    EXPECT_EQ(numbers.size(), 10u);
    EXPECT_LE(numbers.rbegin()->first, 10);
    // Only the new ones of the whole base, 1 in 10 of its words: all but the few draws (0.9^64,
    // 0.1%) whose every position landed on a known word; and when none is new, the lesson's
    // words all the same.
    draw.setLesson({{}, true});
    numbers = drawn(10000);
    int notNew = 0;
    for (const auto &[number, times] : numbers)
        notNew += number > 10 ? times : 0;
    EXPECT_LE(notNew, 30);
    putInBox(1, 10, 3);
    numbers = drawn(2000);
    EXPECT_GT(numbers.size(), 50u);
}

TEST(LessonSettingsTest, TheStripsLearningModeTakesTheLessonOfTheSettings)
{
    const frame::testing::ConfigHome home;
    home.writeSettings("[learning]\non=true\nlessonNumbers=\"3-4\"\n");
    strip_tick::testing::StripRig rig;
    rig.base.addNumbered(10);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const auto learning = StripLearning::fromSettings(rig.random);
    qunsetenv("XDG_DATA_HOME");
    ASSERT_NE(learning, nullptr);
    rig.Table1.open();
    rig.Table1.setIndexName(QStringLiteral("numpp"));
    std::int64_t previous = -1;
    for (int i = 0; i < 50; ++i) {
        previous = learning->draw().drawPosition(rig.Table1, 10, previous);
        rig.Table1.moveTo(previous);
        const int number = rig.Table1.fieldText(QStringLiteral("Npp")).toInt();
        EXPECT_TRUE(number == 3 || number == 4) << number;
    }
}

} // namespace
} // namespace vocab::learning
