// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The positions a tick benchmark visits: one seeded list per base size, the same for the strips'
// ticks and for their floor, so that the two walk the same distances and their ratio is not the
// luck of two separate draws. The strips draw their positions from a clock (RandomSource), so
// the list is played to them as clock readings that draw exactly these positions.

#include "shared/strips/random_source.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace vocab::bench {

// COUNT (at least 3) positions below RECORDS (at least 3), made from a fixed seed. The first is
// the start-up draw's; the ticks take the others in turn and, past the last, again from the
// second. No two in a row are the same, nor the last and the second, so the strips' no-repeat
// rule never has to draw again.
std::vector<quint32> tickPositions(quint32 records, int count);

// The clock reading at which RandomSource's reseed and drawBelow(RECORDS) give POSITION.
quint32 readingFor(quint32 position, quint32 records);

// A clock that reads the drawing of one position of the list until advance() moves it on to
// the next, the list played again from its second position after the last: a strip's tick reads
// the clock more than once (vocstrip draws its picture first), and every reading of one tick
// draws the same position. Reads beyond a few within one position move the reading on, so that a
// draw that repeats the previous position anyway cannot loop for ever.
class PositionClock {
public:
    PositionClock(quint32 records, int count);

    // The clock to give a RandomSource; it shares this object's state.
    strip_tick::RandomSource::Clock clock() const;
    // The next tick's position from now on.
    void advance();
    quint32 position() const;
    const std::vector<quint32> &positions() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace vocab::bench
