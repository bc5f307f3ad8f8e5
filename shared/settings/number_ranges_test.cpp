// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/settings/number_ranges.h"

#include "shared/core/failure.h"

#include <gtest/gtest.h>

namespace {

using vocab::settings::NumberRange;
using vocab::settings::numberRangesText;
using vocab::settings::parseNumberRanges;

// Runs a table of texts through the parser and the writer of number ranges. A row with no ranges
// but some written text is a refusal, and its message must begin with that text. The other rows
// must give exactly the listed ranges, be written in the listed form, and read back from that form
// as the same ranges. The test is one body run once for each row, so a new case needs only a new
// row.
struct RangesCase {
    const char *text;
    std::vector<NumberRange> ranges; // none for a text refused
    const char *written;             // as written again, or the beginning of the refusal
};

class NumberRangesTest : public testing::TestWithParam<RangesCase> {};

TEST_P(NumberRangesTest, ReadsRangesAsTheLearnerWritesThemAndRefusesTheRestSayingWhy)
{
    const RangesCase &c = GetParam();
    // Read as UTF-8 because one row holds a dash outside ASCII.
    const QString text = QString::fromUtf8(c.text);
    // Blank texts also have no ranges, but their written text is empty too, so they go on to the
    // accepting checks below.
    if (c.ranges.empty() && *c.written) {
        try {
            parseNumberRanges(text);
            // Reached only when the parser did not throw.
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const vocab::Failure &failure) {
            // Comparing the beginning lets a row leave out the advice that ends a message.
            EXPECT_TRUE(failure.message().startsWith(QString::fromUtf8(c.written))) << failure.message().toStdString();
        }
        return;
    }
    const std::vector<NumberRange> ranges = parseNumberRanges(text);
    EXPECT_EQ(ranges, c.ranges) << c.text;
    EXPECT_EQ(numberRangesText(ranges), QString::fromUtf8(c.written)) << c.text;
    // The written form may differ from the text, as "3-3" does from "3", but it must mean the same
    // ranges.
    EXPECT_EQ(parseNumberRanges(numberRangesText(ranges)), ranges) << c.text;
}

// The edges are here: eighteen nines are accepted while nineteen digits are not, equal ends are a
// range but falling ones are refused, and repeated commas and spaces count as one parting.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberRangesTest,
    testing::Values(
        RangesCase{"", {}, ""}, RangesCase{"  ", {}, ""}, RangesCase{"1-50", {{1, 50}}, "1-50"},
        RangesCase{"1-50, 120-130", {{1, 50}, {120, 130}}, "1-50, 120-130"},
        RangesCase{" 7 3-3,,10-12 ", {{7, 7}, {3, 3}, {10, 12}}, "7, 3, 10-12"},
        RangesCase{"40-60, 50-70", {{40, 60}, {50, 70}}, "40-60, 50-70"},
        RangesCase{"0-999999999999999999", {{0, 999999999999999999}}, "0-999999999999999999"},
        RangesCase{"50-1", {}, "'50-1' is no range of record numbers: its first number is above its last, write 1-50"},
        RangesCase{"1-", {}, "'1-' is no range of record numbers"},
        RangesCase{"-5", {}, "'-5' is no range of record numbers"},
        RangesCase{"a-b", {}, "'a-b' is no range of record numbers"},
        RangesCase{"1–5", {}, "'1–5' is no range of record numbers"},
        RangesCase{
            "1234567890123456789", {}, "'1234567890123456789' is no range of record numbers: numbers of at most 18"}));

} // namespace
