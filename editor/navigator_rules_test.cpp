// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/navigator_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace vocab::vocedit {
namespace {

// One letter per button, First to Refresh: the usable ones in capitals ("FPNLIDEOCR").
std::string usable(const NavigatorInputs &in)
{
    // The letters must stay in enum order, as the index picks both letter and flag. Post is o
    // because p already stands for Prior: a set flag at index 7 turns o into O.
    const std::string letters = "fpnlideocr";
    const auto flags = usableButtons(in);
    std::string out;
    for (int i = 0; i < kNavigateButtonCount; ++i)
        out += flags[i] ? char(letters[i] - 'a' + 'A') : letters[i];
    return out;
}

// Each case gives its inputs by position, in the order of the fields of NavigatorInputs, so
// reordering that struct would change what the cases mean.
TEST(NavigatorRulesTest, UsableButtonsByTableState)
{
    struct Case {
        const char *what;
        NavigatorInputs in;
        const char *expected;
    };
    // In the new record case both end flags are set, so the four moves are off although hasRecord
    // is true; pending turns Edit off and Post and Cancel on, which gives fpnlIDeOCR.
    const Case cases[] = {
        {"closed", {}, "fpnlideocr"},
        {"closed, flags left over", {false, false, false, true, true, true}, "fpnlideocr"},
        {"empty, read-only", {true, true, true, false, false, false}, "fpnlideocr"},
        {"empty, writable", {true, true, true, true, false, false}, "fpnlIdEocR"},
        {"first record, read-only", {true, true, false, false, false, true}, "fpNLideocr"},
        {"middle, read-only", {true, false, false, false, false, true}, "FPNLideocr"},
        {"end, writable", {true, false, true, true, false, true}, "FPnlIDEocR"},
        {"editing in the middle", {true, false, false, true, true, true}, "FPNLIDeOCR"},
        {"new record in an empty table", {true, true, true, true, true, true}, "fpnlIDeOCR"},
        {"write-protected file in input mode", {true, true, false, false, false, true}, "fpNLideocr"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(usable(c.in), c.expected) << c.what;
}

} // namespace
} // namespace vocab::vocedit
