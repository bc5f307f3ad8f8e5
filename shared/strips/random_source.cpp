// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/random_source.h"

#include <QDateTime>
#include <QTime>

#include <utility>

namespace vocab::strip_tick {

quint32 utcMillisecondOfDay()
{
    return static_cast<quint32>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

RandomSource::RandomSource(Clock clock)
    : m_clock(std::move(clock))
{
}

void RandomSource::reseed()
{
    m_state = m_clock();
}

quint32 RandomSource::drawBelow(quint32 n)
{
    m_state = m_state * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
    return static_cast<quint32>((static_cast<quint64>(m_state) * n) >> 32);
}

} // namespace vocab::strip_tick
