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
// transcr. Fails when the file exists.
void createWordTable(const QString &directory);
struct WordRecord {
    std::optional<std::int32_t> npp = 0; // nullopt: a blank Npp
    QString english;
    QString russian;
    QString transcription;

    bool operator==(const WordRecord &) const = default;
};

// Creates DIR/blum.db: Bl VARCHAR(1), no record. Fails when the file exists.
void createOptionTable(const QString &directory);
// Adds records to DIR/enru.db in one transaction: all of them or, on a failure, none.
// Empty texts and a missing Npp are stored as blank fields.
void insertWords(const QString &directory, const std::vector<WordRecord> &records);

} // namespace vocab::store
