// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the word table and the flash option table of a Paradox word store, the store the kit
// replaces, into the records the kit's own store takes.

#include "shared/store/schema.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vocab::voctool {

// Records of a Paradox table that could not be read: numbers number .. last (1-based, in the
// table's own order; one record when they are the same) and why.
struct BadRecord {
    qint64 number = 0;
    qint64 last = 0;
    QString reason;
};

// How many records BADRECORDS stand for.
qint64 badRecordCount(const std::vector<BadRecord> &badRecords);

struct ParadoxWords {
    std::vector<vocab::store::WordRecord> records; // in the table's own order
    std::vector<BadRecord> badRecords;
};

// Reads the Paradox word table at PATH: fields Npp, Eword, Rword and Trans, found by name
// without regard to case; a blank field stays blank (an empty text, no Npp). A record that
// cannot be read (a damaged block, a file cut short), or whose Npp is not a whole number, goes to
// badRecords, and so does one that REFUSED, when given, finds fault with (its sentence the
// reason). Fails, naming the file, when it is no Paradox table, lacks one of the fields, or is
// refused by ParadoxFile.
using RecordFault = std::function<std::optional<QString>(const vocab::store::WordRecord &)>;
ParadoxWords readParadoxWords(const QString &path, const RecordFault &refused = {});

// The field Bl of the first record of the Paradox option table at PATH as text (a logical
// field as "Y" or "N"); nullopt for a table without records or a blank field. Fails, naming the
// file, as readParadoxWords does, and when the first record cannot be read.
std::optional<QString> readParadoxOption(const QString &path);

// "record 7: <reason>" (or "records 7 to 40: <reason>") lines for at most LIMIT entries of
// BADRECORDS, then how many more records there are.
QString describeBadRecords(const std::vector<BadRecord> &badRecords, int limit = 10);

} // namespace vocab::voctool
