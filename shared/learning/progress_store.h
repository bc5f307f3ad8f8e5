// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ProgressStore: what one learner knows, in an SQLite file of their own (progress.db in
// $XDG_DATA_HOME/vocab/, by default ~/.local/share/vocab/), apart from every word base, so that
// students sharing one base on a server each keep their own. A word is kept by its English text,
// exactly as the base holds it: the key survives records added, deleted or renumbered, an edit
// of the Russian side or the transcription, a restore and a copy to another base. Records with
// one English word share one entry: the learner knows the word, whichever record shows it.
//
// Several strips of one learner write the file at once: it is in WAL mode, waits for the other
// writers, and every mark is one statement, so no mark is lost.

#include "shared/learning/leitner.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vocab::sqlite {
class Database;
}

namespace vocab::learning {

// One word's entry.
struct WordProgress {
    QString word;
    int box = kFirstBox;
    std::int64_t marks = 0;  // how often the learner said known or not known
    std::int64_t misses = 0; // how often not known
};

// What a draw reads of the progress file, read at once.
struct ProgressSnapshot {
    BoxCounts counts{};              // entries per box, index 0 for box 1
    QHash<QString, int> higherBoxes; // the words of box 2 and up, with their boxes
    // The words of each box from box 2 on (index 0 for box 2), in the order of their text.
    std::array<std::vector<QString>, kLastBox - kFirstBox> wordsOfBox;

    int boxOf(const QString &word) const { return higherBoxes.value(word, kFirstBox); }
};

class ProgressStore {
public:
    // Opens the file at PATH, making it and its folder when missing. Fails with a message naming
    // the file when it cannot be made or is no progress file.
    explicit ProgressStore(const QString &path);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // The learner's progress file: $XDG_DATA_HOME/vocab/progress.db.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // The word's box: box 1 for a word never marked.
    int box(const QString &word) const;
    // The learner knows WORD (it moves up one box) or does not (back to box 1). Returns its box
    // now. This and every other write fails, writing nothing, once the file at the path is no
    // longer the one opened (removed, or a copy put in its place).
    int mark(const QString &word, bool known);
    // The entries per box (index 0, box 1, counts the missed words kept).
    BoxCounts boxCounts() const { return snapshot().counts; }
    // The file as it stands, read again only when it has changed since the last read (by this
    // store or another program): at most of a strip's ticks it has not. Valid until the next
    // call of snapshot() or boxCounts().
    const ProgressSnapshot &snapshot() const;
    // The INDEX-th word of BOX in the order of their text; none when the box holds fewer.
    std::optional<QString> wordAt(int box, std::int64_t index) const;
    // Drops WORD's entry: the base no longer holds the word.
    void forget(const QString &word);

    // Every entry, the most missed first.
    std::vector<WordProgress> entries() const;
    // Sets ENTRY's word to its box, marks and misses (an import).
    void put(const WordProgress &entry);
    // Drops every entry.
    void reset();

private:
    // SQLite's number that changes when another connection has written the file.
    std::int64_t dataVersion() const;

    QString m_path;
    std::unique_ptr<vocab::sqlite::Database> m_db;
    // The last snapshot and the data version it was read at; stale after a write of this store's.
    mutable std::optional<ProgressSnapshot> m_snapshot;
    mutable std::int64_t m_snapshotVersion = 0;
    mutable bool m_snapshotStale = true;
};

} // namespace vocab::learning
