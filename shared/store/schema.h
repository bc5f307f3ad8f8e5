#pragma once
// The one place that creates table files: the word table and the flash option table. The
// programs never create a table; voctool, tests and benchmarks do.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vocab::store {

inline constexpr int kWordFieldWidth = 255;

// Creates DIR/enru.db: Npp INTEGER, Eword, Rword, Trans VARCHAR(255); indexes numpp, er, re,
// transcr. Fails when the file exists; a failure leaves no file behind.
void createWordTable(const QString &directory);
// A word record as lists carry it. A blank number (none) and empty texts are blank fields.
struct WordRecord {
    std::optional<std::int32_t> npp;
    QString english;
    QString russian;
    QString transcription;
};

// Creates DIR/blum.db: Bl VARCHAR(1), no record. Fails when the file exists; a failure leaves no
// file behind.
void createOptionTable(const QString &directory);
// Adds records to DIR/enru.db in one transaction: all of them or, on a failure, none.
// Empty texts are stored as blank fields. A failure names its first cause.
void insertWords(const QString &directory, const std::vector<WordRecord> &records);
// The highest Npp in DIR/enru.db; none when no record has a number.
std::optional<std::int32_t> highestNumber(const QString &directory);

} // namespace vocab::store
