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

// Creates the word table enru and the option table blum, with no record, in the server
// database that the alias DATABASE_NAME names (see isServerDatabase), both or neither. Fails
// when either exists.
void createServerWordBase(const QString &databaseName);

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
// Adds records to the word table of the server database that the alias DATABASE_NAME names, in
// one transaction, as insertWords does for a directory.
void insertServerBaseWords(const QString &databaseName, const std::vector<WordRecord> &records);
// Every record of the word table of that server database in "numpp" order, read by one
// statement: the table as it stood at one moment.
std::vector<WordRecord> serverBaseWords(const QString &databaseName);
// The highest Npp in the word table of that server database; none when no record has a number.
std::optional<std::int32_t> highestServerBaseNumber(const QString &databaseName);

// New texts for the stored record with the SQLite rowid ROWID; its Npp stays.
struct WordChange {
    std::int64_t rowid = 0;
    QString english;
    QString russian;
    QString transcription;
};

// A record of DIR/enru.db with its SQLite rowid.
struct StoredWord {
    std::int64_t rowid = 0;
    WordRecord record;
};

// Every record of DIR/enru.db, in rowid order, read by one statement.
std::vector<StoredWord> storedWords(const QString &directory);
// The records of DIR/enru.db with a blank English or Russian word, which the strips cannot
// show, in Npp order (blank first) and by rowid within one Npp, read by one statement.
std::vector<StoredWord> wordsWithABlank(const QString &directory);

// Tells how many of the changes and additions are written so far, now and then.
using WordProgress = std::function<void(std::size_t written, std::size_t total)>;

// Makes CHANGES and adds ADDITIONS in one transaction, as insertWords does.
void changeWords(const QString &directory, const std::vector<WordChange> &changes,
                 const std::vector<WordRecord> &additions, const WordProgress &progress = {});
// The highest Npp in DIR/enru.db; none when no record has a number.
std::optional<std::int32_t> highestNumber(const QString &directory);

} // namespace vocab::store
