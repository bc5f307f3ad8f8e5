// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/tick_positions.h"

#include "shared/strips/random_source.h"

#include <gtest/gtest.h>

namespace vocab::bench {
namespace {

// What a strip draws at a tick with the clock given: a reseed, then one draw below the count.
quint32 drawnWith(const strip_tick::RandomSource::Clock &clock, quint32 records)
{
    strip_tick::RandomSource random(clock);
    random.reseed();
    return random.drawBelow(records);
}

TEST(TickPositions, TheClockDrawsEveryPositionOfTheListInTurn)
{
    for (const quint32 records : {3u, 10u, 10000u, 1000000u, 10000000u, 4294967295u}) {
        SCOPED_TRACE(records);
        PositionClock positions(records, 50);
        const std::vector<quint32> &list = positions.positions();
        ASSERT_EQ(list.size(), 50u);
        EXPECT_EQ(drawnWith(positions.clock(), records), list[0]); // the start-up draw
        // vocstrip reads the clock twice a tick (its picture, then its words): both draw the same.
        for (std::size_t tick = 1; tick < 2 * list.size(); ++tick) {
            positions.advance();
            const quint32 expected = list[1 + (tick - 1) % (list.size() - 1)];
            EXPECT_EQ(drawnWith(positions.clock(), records), expected);
            EXPECT_EQ(drawnWith(positions.clock(), records), expected);
            EXPECT_EQ(positions.position(), expected);
        }
    }
}

TEST(TickPositions, NoTickRepeatsThePositionBeforeIt)
{
    for (const quint32 records : {3u, 4u, 10000u}) {
        const std::vector<quint32> list = tickPositions(records, 30);
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_NE(list[i], list[i - 1]) << records << " at " << i;
            EXPECT_LT(list[i], records);
        }
        EXPECT_NE(list.back(), list[1]) << records;  // played again from the second
        EXPECT_EQ(tickPositions(records, 30), list); // the same list every run
    }
}

TEST(TickPositions, ReadsThatKeepDrawingOnePositionMoveTheClockOn)
{
    PositionClock positions(10000, 3);
    const strip_tick::RandomSource::Clock clock = positions.clock();
    bool movedOn = false;
    const quint32 first = clock();
    for (int read = 0; read < 10; ++read)
        movedOn = movedOn || clock() != first;
    EXPECT_TRUE(movedOn);
}

} // namespace
} // namespace vocab::bench
