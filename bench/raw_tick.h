// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RawSqliteTick: the floor of the strips' tick, raw SQLite doing the least a tick needs on a word
// table file whose draw buckets are kept (the side table enru_draw of record counts per bucket
// of the numpp order, see the store's draw_buckets.h), the way the store would at its best: a
// connection kept open (as the strips keep theirs) with the kit's memory-map setting, its
// statements prepared once, and each tick's reads in one read transaction: the kept total, the
// draw below it, the bucket the drawn position falls in by summing the counts from the nearer
// end, then one short step inside the bucket along the numpp index from its nearer end and the
// one record it lands on.

#include "shared/strips/random_source.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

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
    // Opens the SQLite file FILE, a word table file with draw buckets; throws
    // std::runtime_error when it cannot. The draws read CLOCK (a PositionClock's, moved on by
    // the caller between the ticks).
    RawSqliteTick(const QString &file, strip_tick::RandomSource::Clock clock);
    ~RawSqliteTick();
    RawSqliteTick(const RawSqliteTick &) = delete;
    RawSqliteTick &operator=(const RawSqliteTick &) = delete;

    // One tick: the English and the Russian word drawn. Throws std::runtime_error when a
    // statement fails or the buckets hold no record at the drawn position.
    std::pair<QString, QString> operator()();
    // The words at POSITION of the numpp order, below the kept total, read as a tick reads them.
    std::pair<QString, QString> wordsAt(std::int64_t position);

private:
    // The bucket kinds the side table knows: blank Npp (by rowid), numbers, texts.
    static constexpr int kKinds = 3;

    sqlite3_stmt *prepare(const char *sql);
    void close();
    void step(sqlite3_stmt *statement, int expected);
    void fail(const std::string &message);
    // Within one read: the words at the position POSITION_OF gives for the kept total.
    std::pair<QString, QString> inOneRead(const std::function<std::int64_t(std::int64_t total)> &positionOf);
    std::pair<QString, QString> readAt(std::int64_t position, std::int64_t total);

    sqlite3 *m_db = nullptr;
    strip_tick::RandomSource m_random;
    sqlite3_stmt *m_begin = nullptr;
    sqlite3_stmt *m_commit = nullptr;
    sqlite3_stmt *m_total = nullptr;
    sqlite3_stmt *m_bucketsFromFront = nullptr;
    sqlite3_stmt *m_bucketsFromBack = nullptr;
    // The step inside a bucket of each kind, from its front and from its back.
    sqlite3_stmt *m_stepFromFront[kKinds] = {};
    sqlite3_stmt *m_stepFromBack[kKinds] = {};
};

} // namespace vocab::bench
