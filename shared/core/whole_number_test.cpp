// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/core/whole_number.h"

#include "shared/core/failure.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
    const char *text;
    std::optional<qint32> value; // nullopt: refused
};

class WholeNumberTest : public testing::TestWithParam<Case> {};

TEST_P(WholeNumberTest, ReadsOrRefusesWithTheTextInTheMessage)
{
    const Case &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.value) {
        EXPECT_EQ(vocab::strToInt(text), *c.value);
        return;
    }
    try {
        vocab::strToInt(text);
        FAIL() << "accepted";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), "'" + text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumberTest,
    testing::Values(Case{"7", 7}, Case{" 7", 7}, Case{"   007", 7}, Case{"7 ", {}}, Case{"", {}}, Case{" ", {}},
                    Case{"\t7", {}}, Case{"+5", 5}, Case{"-5", -5}, Case{"+", {}}, Case{"-", {}}, Case{"+-5", {}},
                    Case{"- 5", {}}, Case{"0", 0}, Case{"-0", 0}, Case{"2147483647", 2147483647},
                    Case{"2147483648", {}}, Case{"-2147483648", -2147483647 - 1}, Case{"-2147483649", {}},
                    Case{"99999999999999999999", {}}, Case{"$A", 10}, Case{"$a", 10}, Case{"0x1f", 31},
                    Case{"0X1F", 31}, Case{"x1f", 31}, Case{"X1F", 31}, Case{" $10", 16}, Case{"$7FFFFFFF", 2147483647},
                    Case{"$FFFFFFFF", -1}, Case{"$80000000", -2147483647 - 1}, Case{"$000000001", 1},
                    Case{"$100000000", {}}, Case{"0x1FFFFFFFF", {}}, Case{"$", {}}, Case{"0x", {}}, Case{"-$A", {}},
                    Case{"+0x1", {}}, Case{"$G", {}}, Case{"$A ", {}}, Case{"abc", {}}, Case{"1e3", {}},
                    Case{"12a", {}}, Case{"1.5", {}}, Case{"\xd9\xa3", {}} /* ARABIC-INDIC DIGIT THREE */,
                    Case{"\xef\xbc\x97", {}} /* FULLWIDTH 7 */));

} // namespace
