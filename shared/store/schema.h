#pragma once
// The one place that creates table files: the word table and the flash option table. The
// programs never create a table; voctool, tests and benchmarks do.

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
// A new Russian word and transcription for the stored record with the row id ROWID (the SQLite
// rowid of a directory base, the "id" of a server base).
struct WordChange {
    std::int64_t rowid = 0;
    QString russian;
    QString transcription;
};

// A stored record with its row id.
struct StoredWord {
    std::int64_t rowid = 0;
    WordRecord record;
};

// The records of the base DATABASE_NAME (see openWordBase) that have an English word, in row
// id order, read by one statement.
std::vector<StoredWord> wordsWithEnglish(const QString &databaseName);

// Tells how many of the changes and additions are written so far, now and then: often enough
// for a smooth count on a terminal, rarely enough to cost nothing.
using WordProgress = std::function<void(std::size_t written, std::size_t total)>;
inline constexpr std::size_t kWordProgressEvery = 4096;

} // namespace vocab::store
