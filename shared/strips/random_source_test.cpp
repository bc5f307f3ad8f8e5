// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/random_source.h"

#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vocab::strip_tick {
namespace {

struct DrawCase {
    quint32 clockReading;
    quint32 n;
    quint32 expected;
};

void PrintTo(const DrawCase &c, std::ostream *out)
{
    *out << "clock " << c.clockReading << ", N " << c.n;
}

class DrawBelowTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawBelowTest, GivesTheReferenceValueAfterAReseed)
{
    const DrawCase c = GetParam();
    RandomSource random([&] { return c.clockReading; });
    random.reseed();
    EXPECT_EQ(random.drawBelow(c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ReferenceValues, DrawBelowTest,
                         ::testing::Values(DrawCase{0, 10, 0}, DrawCase{1, 10, 0}, DrawCase{12345678, 2, 1},
                                           DrawCase{1000, 3, 1}, DrawCase{43200000, 1000, 377},
                                           DrawCase{86399999, 32, 23}, DrawCase{50000000, 100000, 96448},
                                           DrawCase{86399999, 0, 0}, DrawCase{86399999, 1, 0}));

TEST(RandomSourceTest, DrawsWithinOneClockReadingAgree)
{
    RandomSource first([] { return 43200123u; });
    RandomSource second([] { return 43200123u; });
    for (quint32 n : {2u, 3u, 32u, 1000u}) {
        first.reseed();
        second.reseed();
        const quint32 a = first.drawBelow(n);
        second.reseed(); // a second reseed in the same millisecond changes nothing
        EXPECT_EQ(a, second.drawBelow(n)) << "n = " << n;
    }
}

TEST(RandomSourceTest, DrawsStayBelowN)
{
    quint32 reading = 0;
    RandomSource random([&] { return reading; });
    for (reading = 0; reading < 86400000u; reading += 999983u) {
        random.reseed();
        EXPECT_LT(random.drawBelow(7), 7u);
    }
}

TEST(RandomSourceTest, SystemClockGivesTheMillisecondOfTheUtcDay)
{
    EXPECT_LT(utcMillisecondOfDay(), 86400000u);
}

} // namespace
} // namespace vocab::strip_tick
