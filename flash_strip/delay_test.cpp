// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flash_strip/delay.h"

#include "shared/core/failure.h"
#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <optional>

namespace vocab::vocblink {
namespace {

// One answer typed into the delay box and what must come of it. When milliseconds holds a value,
// message is never looked at, so accepted cases leave it out.
struct DelayCase {
    const char *answer;
    std::optional<quint32> milliseconds; // nullopt: refused
    const char *message = "";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DelayCase; reports then show the answer instead of raw bytes.
void PrintTo(const DelayCase &c, std::ostream *out)
{
    *out << c.answer;
}

class DelayReading : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayReading, GivesMillisecondsOrRefuses)
{
    const DelayCase &c = GetParam();
    const QString answer = QString::fromUtf8(c.answer);
    if (c.milliseconds) {
        EXPECT_EQ(delayMilliseconds(answer), *c.milliseconds);
        return;
    }
    // Caught by hand rather than with EXPECT_THROW because the message is compared too.
    try {
        delayMilliseconds(answer);
        ADD_FAILURE() << "accepted '" << c.answer << "'";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), QString::fromUtf8(c.message));
    }
}

// The bound comes from 32 bits: 4294967 * 1000 = 4294967000 still fits below 4294967295, while
// 4294968 * 1000 does not.
const char *const kOutOfRange = "Задержка должна быть от 0 до 4294967 секунд";

// Leading blanks and a plus sign pass, a trailing blank does not. "$A" is hexadecimal 10, hence
// 10000.
INSTANTIATE_TEST_SUITE_P(Answers, DelayReading,
                         ::testing::Values(DelayCase{"5", 5000u}, DelayCase{" 7", 7000u}, DelayCase{"+7", 7000u},
                                           DelayCase{"0", 0u}, DelayCase{"$A", 10000u},
                                           DelayCase{"4294967", 4294967000u},
                                           DelayCase{"7 ", std::nullopt, "'7 ' is not a valid integer value"},
                                           DelayCase{" ", std::nullopt, "' ' is not a valid integer value"},
                                           DelayCase{"abc", std::nullopt, "'abc' is not a valid integer value"},
                                           DelayCase{"-1", std::nullopt, kOutOfRange},
                                           DelayCase{"$FFFFFFFF", std::nullopt, kOutOfRange},
                                           DelayCase{"4294968", std::nullopt, kOutOfRange},
                                           DelayCase{"2147483647", std::nullopt, kOutOfRange}));

} // namespace
} // namespace vocab::vocblink
