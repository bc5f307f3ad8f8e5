#pragma once
// RawSqliteTick: the baseline of the strips' tick, raw SQLite doing the least a tick needs on a
// connection kept open (as the strips keep theirs), with the kit's page cache and memory-map
// settings: count(*), then the words at a drawn position by one OFFSET read in Npp order from
// the nearer end that skips over the index alone, each statement prepared anew as a table open
// does.

#include "shared/strip_tick/random_source.h"

#include <QString>

struct sqlite3;

namespace vocab::bench {

// A clock that moves on one millisecond at every reading, so that ticks in a row draw
// different positions and the no-repeat draw never waits for the real clock.
class SteppingClock {
public:
    quint32 operator()() { return m_reading++; }

private:
    quint32 m_reading = 0;
};

class RawSqliteTick {
public:
    // Opens the SQLite file FILE; throws std::runtime_error when it cannot.
    explicit RawSqliteTick(const QString &file);
    ~RawSqliteTick();
    RawSqliteTick(const RawSqliteTick &) = delete;
    RawSqliteTick &operator=(const RawSqliteTick &) = delete;

    // One tick; throws std::runtime_error when a statement fails.
    void operator()();

private:
    sqlite3 *m_db = nullptr;
    vocab::strip_tick::RandomSource m_random{SteppingClock{}};
};

} // namespace vocab::bench
