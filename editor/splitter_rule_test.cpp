// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/splitter_rule.h"

#include <gtest/gtest.h>

namespace vocab::vocedit {
namespace {

TEST(SplitterRuleTest, PanelHeightAfterADrag)
{
    struct Case {
        int start, travel, client, expected;
    };
    const Case cases[] = {
        {85, 50, 340, 135},                        // free movement
        {85, 16, 340, 101},                        // just above the snap
        {85, 15, 340, 85},                         // 100 exactly snaps to the minimum
        {150, -20, 340, 130}, {150, -60, 340, 85}, // dragged up below 100
        {85, -40, 340, 85},                        // never lower than the minimum
        {85, 500, 340, 237},                       // the grid panel keeps 100 pixels
        {85, 152, 340, 237},  {85, 151, 340, 236}, {85, 500, 600, 497},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kSplitter1Rule.heightAfterDrag(c.start, c.travel, c.client), c.expected)
            << c.start << " + " << c.travel << " in " << c.client;
}

} // namespace
} // namespace vocab::vocedit
