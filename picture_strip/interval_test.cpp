// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/interval.h"

#include "shared/core/failure.h"
#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace vocab::vocstrip {
namespace {

struct IntervalCase {
    const char *text;
    std::optional<quint32> milliseconds; // nullopt: refused with FAILURE
    const char *failure = "";
};

void PrintTo(const IntervalCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class IntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalTest, ReadsWholeSecondsAsMilliseconds)
{
    const IntervalCase c = GetParam();
    if (c.milliseconds) {
        EXPECT_EQ(intervalMilliseconds(QString::fromUtf8(c.text)), *c.milliseconds);
        return;
    }
    try {
        intervalMilliseconds(QString::fromUtf8(c.text));
        FAIL() << "accepted " << c.text;
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), QString::fromUtf8(c.failure));
    }
}

const char *const kOutOfRange = "Интервал должен быть от 0 до 4294967 секунд";

INSTANTIATE_TEST_SUITE_P(Texts, IntervalTest,
                         ::testing::Values(IntervalCase{"10", 10000u}, IntervalCase{"5", 5000u},
                                           IntervalCase{" 7", 7000u}, IntervalCase{"$A", 10000u}, IntervalCase{"0", 0u},
                                           IntervalCase{"4294967", 4294967000u},
                                           IntervalCase{"7 ", std::nullopt, "'7 ' is not a valid integer value"},
                                           IntervalCase{"abc", std::nullopt, "'abc' is not a valid integer value"},
                                           IntervalCase{"", std::nullopt, "'' is not a valid integer value"},
                                           IntervalCase{"-1", std::nullopt, kOutOfRange},
                                           IntervalCase{"4294968", std::nullopt, kOutOfRange},
                                           IntervalCase{"$FFFFFFFF", std::nullopt, kOutOfRange}));

} // namespace
} // namespace vocab::vocstrip
