// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RandomSource: the one random generator of a strip program, used for its word draws and the
// picture strip's picture draw. Every draw is made right after a reseed from the clock, so a
// draw depends only on N and on the clock reading at its reseed.

#include <QtGlobal>

#include <functional>

namespace vocab::strip_tick {

// The system clock as the random source reads it: the UTC time of day in milliseconds,
// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond, from 0 to 86,399,999.
quint32 utcMillisecondOfDay();

class RandomSource {
public:
    // The clock reseed() reads; tests pin it, the programs pass the system clock.
    using Clock = std::function<quint32()>;

    explicit RandomSource(Clock clock = utcMillisecondOfDay);

    // Sets the state to the clock's reading.
    void reseed();
    // Steps the state (state := state * 134775813 + 1, modulo 2^32) and returns the upper 32
    // bits of state * N, a number from 0 to N - 1 (0 when N is 0 or 1).
    quint32 drawBelow(quint32 n);

    quint32 state() const { return m_state; }

private:
    Clock m_clock;
    quint32 m_state = 0;
};

} // namespace vocab::strip_tick
