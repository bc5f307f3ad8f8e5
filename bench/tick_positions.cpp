// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/tick_positions.h"

#include <algorithm>
#include <random>

namespace vocab::bench {
namespace {

// RandomSource's step is state * 134775813 + 1; its inverse multiplier modulo 2^32.
constexpr quint32 kStep = 134775813u;

constexpr quint32 inverseOf(quint32 odd)
{
    // Newton's iteration doubles the bits that are right at each step: 5 steps reach 32.
    quint32 inverse = odd;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - odd * inverse;
    return inverse;
}

constexpr quint32 kInverseStep = inverseOf(kStep);
static_assert(kStep * kInverseStep == 1u);

// Reads beyond these within one position move the clock on.
constexpr int kReadsPerPosition = 4;

} // namespace

std::vector<quint32> tickPositions(quint32 records, int count)
{
    std::mt19937 generator(20270102u);
    std::uniform_int_distribution<quint32> below(0, records - 1);
    std::vector<quint32> positions;
    while (int(positions.size()) < count) {
        const quint32 next = below(generator);
        const bool last = int(positions.size()) + 1 == count;
        if (!positions.empty() && (next == positions.back() || (last && next == positions[1])))
            continue;
        positions.push_back(next);
    }
    return positions;
}

quint32 readingFor(quint32 position, quint32 records)
{
    // drawBelow gives (state * records) >> 32: the smallest state giving POSITION is
    // ceil(position * 2^32 / records), and reseed sets the state the step starts from.
    const quint64 state = ((quint64(position) << 32) + records - 1) / records;
    return (quint32(state) - 1u) * kInverseStep;
}

struct PositionClock::State {
    quint32 records;
    std::vector<quint32> positions;
    std::size_t current = 0;
    int reads = 0;
};

PositionClock::PositionClock(quint32 records, int count)
    : m_state(std::make_shared<State>(State{records, tickPositions(records, count)}))
{
}

strip_tick::RandomSource::Clock PositionClock::clock() const
{
    return [state = m_state]() -> quint32 {
        const quint32 reading = readingFor(state->positions[state->current], state->records);
        return reading + quint32(std::max(0, state->reads++ - kReadsPerPosition));
    };
}

void PositionClock::advance()
{
    m_state->reads = 0;
    if (++m_state->current == m_state->positions.size())
        m_state->current = 1;
}

quint32 PositionClock::position() const
{
    return m_state->positions[m_state->current];
}

const std::vector<quint32> &PositionClock::positions() const
{
    return m_state->positions;
}

} // namespace vocab::bench
