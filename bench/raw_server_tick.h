// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RawServerTick: the floor of the strips' tick on a server base, libpq doing the least a tick
// needs of the server on a word table whose draw buckets are kept (the side table enru_draw of
// record counts per bucket of the numpp order): one connection kept open, its statements
// prepared once, and at each tick two round trips, the kept total, then one statement that sums
// the bucket counts from the nearer end to the drawn position, steps inside that bucket along
// the numpp index and reads the one record it lands on. The two are no transaction: the
// benchmarks' base does not change while it ticks.

#include "shared/store/internal/server/pg_connection.h"
#include "shared/strips/random_source.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace vocab::bench {

class RawServerTick {
public:
    // Connects to CONNECTION_STRING and prepares the statements; throws vocab::Failure when it
    // cannot. The draws read CLOCK.
    RawServerTick(const QString &connectionString, strip_tick::RandomSource::Clock clock);

    // One tick: the English and the Russian word drawn. Throws vocab::Failure when a statement
    // fails or no record stands at the drawn position.
    std::pair<QString, QString> operator()();
    // The words at POSITION of the numpp order, below the kept total, read as a tick reads them.
    std::pair<QString, QString> wordsAt(std::int64_t position);

private:
    store::pg::Result run(const char *statement, const QByteArray &parameter = {}) const;
    std::int64_t keptTotal() const;
    std::pair<QString, QString> readAt(std::int64_t position, std::int64_t total) const;

    store::pg::Connection m_connection;
    strip_tick::RandomSource m_random;
};

} // namespace vocab::bench
