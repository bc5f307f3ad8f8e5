// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place that creates table files: the word table and the flash option table. The
// programs never create a table; voctool, tests and benchmarks do.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vocab::store {

inline constexpr int kWordFieldWidth = 255;

// Creates DIR/enru.db: Npp INTEGER, Eword, Rword, Trans VARCHAR(255); indexes numpp, er, re,
// transcr. Fails when the file exists; a failure leaves no file behind.
void createWordTable(const QString &directory);
// Makes the indexes numpp, er, re, transcr of DIR/enru.db again as createWordTable makes them,
// dropping what stands under their names, and rebuilds every index, in one transaction.
void rebuildWordIndexes(const QString &directory);

// A word record as lists carry it. A blank number (none) and empty texts are blank fields.
struct WordRecord {
    std::optional<std::int32_t> npp;
    QString english;
    QString russian;
    QString transcription;

    bool operator==(const WordRecord &) const = default;
};

// Creates DIR/blum.db: Bl VARCHAR(1), no record. Fails when the file exists; a failure leaves no
// file behind.
void createOptionTable(const QString &directory);
// Adds records to DIR/enru.db in one transaction: all of them or, on a failure, none.
// Empty texts and a missing Npp are stored as blank fields. A failure names its first cause.
void insertWords(const QString &directory, const std::vector<WordRecord> &records);
// New texts for the stored record with the row id ROWID (the SQLite rowid of a directory base,
// the "id" of a server base); its Npp stays.
struct WordChange {
    std::int64_t rowid = 0;
    QString english;
    QString russian;
    QString transcription;
};

// A stored record's fields as a writer puts them out: the texts as UTF-8 bytes (a blank text
// empty), valid only during the call that gives them.
struct WordBytes {
    std::optional<std::int32_t> npp;
    QByteArrayView english;
    QByteArrayView russian;
    QByteArrayView transcription;
};
using WordBytesSink = std::function<void(const WordBytes &record)>;

// A stored record with its row id.
struct StoredWord {
    std::int64_t rowid = 0;
    WordRecord record;
};

// Tells how many of the changes and additions are written so far, now and then: often enough
// for a smooth count on a terminal, rarely enough to cost nothing.
using WordProgress = std::function<void(std::size_t written, std::size_t total)>;
// A load tells its progress with a total of 0 while it cannot know how much comes, and with the
// number of records it added, as both counts, once it is done.
inline constexpr std::size_t kWordProgressEvery = 4096;

// Counts the changes and additions a write has written of its TOTAL, one call each, and tells
// PROGRESS every kWordProgressEvery of them and at the last.
class WordProgressCount {
public:
    WordProgressCount(const WordProgress &progress, std::size_t total)
        : m_progress(progress)
        , m_total(total)
    {
    }

    void operator()()
    {
        if (m_progress && (++m_written % kWordProgressEvery == 0 || m_written == m_total))
            m_progress(m_written, m_total);
    }

private:
    const WordProgress &m_progress;
    std::size_t m_total;
    std::size_t m_written = 0;
};

// Whether a load that has added ADDED records to a table that held HELD has outgrown it: from
// there on building its indexes and the draw's counts anew costs less than keeping them up row
// by row, so a bulk load sets them aside.
inline bool loadOutgrowsTable(std::size_t added, std::int64_t held)
{
    return std::int64_t(added) > held;
}

// The records a load takes one at a time, as a list is read: the next, or none at the end. A
// failure it throws ends the load, which then adds nothing.
using WordFeed = std::function<std::optional<WordRecord>()>;

} // namespace vocab::store
