// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/box_choice.h"

#include <gtest/gtest.h>

namespace vocab::learning {
namespace {

TEST(Leitner, KnownMovesUpOneBoxToTheLastAndAMissGoesBackToTheFirst)
{
    EXPECT_EQ(boxAfterKnown(1), 2);
    EXPECT_EQ(boxAfterKnown(4), 5);
    EXPECT_EQ(boxAfterKnown(5), 5);
    EXPECT_EQ(boxAfterMissed(5), 1);
    EXPECT_EQ(boxAfterMissed(1), 1);
}

TEST(Leitner, EmptyBoxesAreNeverChosenAndNoWordsChooseNone)
{
    strip_tick::RandomSource random([] { return 7u; });
    random.reseed();
    EXPECT_EQ(chooseBox({0, 0, 0, 0, 0}, random), 0);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(chooseBox({0, 0, 3, 0, 0}, random), 3);
}

TEST(Leitner, BoxesAreChosenByWeightTimesWords)
{
    // Shares 640 : 160 : 40 : 20 : 10 of 870.
    strip_tick::RandomSource random([] { return 12345u; });
    random.reseed();
    const BoxCounts counts{10, 10, 10, 10, 10};
    std::array<int, kLastBox> chosen{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i)
        ++chosen[size_t(chooseBox(counts, random) - 1)];
    const double total = 870.0;
    for (int box = 1; box <= kLastBox; ++box) {
        const double expected = double(boxWeight(box) * 10) / total;
        EXPECT_NEAR(chosen[size_t(box - 1)] / double(kDraws), expected, 0.005) << "box " << box;
    }
}

} // namespace
} // namespace vocab::learning
