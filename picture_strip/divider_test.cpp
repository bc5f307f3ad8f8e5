// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/divider.h"

#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vocab::vocstrip {
namespace {

struct DragCase {
    int heightAtPress;
    int distance;
    int expected;
};

void PrintTo(const DragCase &c, std::ostream *out)
{
    *out << c.heightAtPress << " dragged by " << c.distance;
}

class BarHeightTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(BarHeightTest, FollowsTheDragWithinTheLimits)
{
    const DragCase c = GetParam();
    EXPECT_EQ(kSplitter1Rule.heightAfterDrag(c.heightAtPress, c.distance, 71), c.expected);
}

INSTANTIATE_TEST_SUITE_P(DesignedClientHeight, BarHeightTest,
                         ::testing::Values(DragCase{27, 0, 27}, DragCase{27, 5, 32}, DragCase{27, 32, 59},
                                           DragCase{27, 100, 59}, DragCase{27, -16, 11}, DragCase{27, -17, 2},
                                           DragCase{27, -100, 2}, DragCase{2, 8, 2}, DragCase{2, 9, 11},
                                           DragCase{59, -1, 58}));

} // namespace
} // namespace vocab::vocstrip
