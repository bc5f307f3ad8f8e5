#pragma once
// Reading the word table and the flash option table of a Paradox word store, the store the kit
// replaces, into the records the kit's own store takes.

#include "shared/store/schema.h"

#include <QString>

#include <optional>
#include <vector>

namespace vocab::voctool {

// A record of a Paradox table that could not be read: its number (1-based, in the table's
// own order) and why.
struct BadRecord {
    int number = 0;
    QString reason;
};

struct ParadoxWords {
    std::vector<vocab::store::WordRecord> records; // in the table's own order
    std::vector<BadRecord> badRecords;
};

// Reads the Paradox word table at PATH: fields Npp, Eword, Rword and Trans, found by name
// without regard to case; a blank field stays blank (an empty text, no Npp). A record that
// cannot be read, or whose Npp is not a whole number, goes to badRecords. Fails, naming the
// file, when it is no Paradox table, lacks one of the fields, or is in a code page we cannot
// decode.
ParadoxWords readParadoxWords(const QString &path);

// The field Bl of the first record of the Paradox option table at PATH as text (a logical
// field as "Y" or "N"); nullopt for a table without records or a blank field. Fails, naming the
// file, as readParadoxWords does, and when the first record cannot be read.
std::optional<QString> readParadoxOption(const QString &path);

// "record 7: <reason>" lines for at most LIMIT bad records, then how many more there are.
QString describeBadRecords(const std::vector<BadRecord> &badRecords, int limit = 10);

} // namespace vocab::voctool
