// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Import with --update: a list's records matched to the stored ones so that importing a list
// again changes only what the list changes. A record is matched by Npp where the list line has
// one; else by English word where that word stands once in the base and once in the list, in
// exact case first, then as the store's indexes compare (case-blind, Ё after Е). A line that
// could be several records, or a record that several lines could be, changes nothing and is
// reported: homonyms ("bank" the shore and "bank" the money) are never merged.

#include "shared/word_list/word_list.h"

#include "shared/store/schema.h"

#include <QString>

#include <vector>

namespace vocab::voctool {

struct ChangedPair {
    int line = 0;                    // the list's line (or, for a file of records, its record number)
    vocab::store::WordRecord before; // as stored
    vocab::store::WordRecord after;  // as the list has it (its Npp stays)
};

struct Addition {
    int line = 0;
    vocab::store::WordRecord record;
};

// A list line that changes nothing because it cannot be matched to one record alone.
struct Ambiguity {
    int line = 0;
    QString why; // "stands in 2 records: Npp 1 "bank", Npp 2 "bank"", for the user to read
};

struct WordUpdate {
    std::vector<vocab::store::WordChange> changes;
    std::vector<ChangedPair> changed; // the changes, for the user to read, in list order
    std::vector<Addition> additions;  // lines that match no stored record, in list order
    std::vector<Ambiguity> ambiguities;
    std::size_t unchanged = 0;
};

// What importing LIST with --update does to the word table whose records are STORED (every
// record, with its rowid). A matched record takes the list's Russian word, its English word
// when matched by Npp (matched by the word, it keeps the case it is stored in), and its
// transcription (where the list has no transcription column, a blank one keeps the stored
// transcription); its Npp stays. Lines that match no record are additions; lines holding no
// English word and no Npp are additions too.
WordUpdate planUpdate(const std::vector<vocab::store::StoredWord> &stored, const vocab::words::ListedWords &list);

// The record as the user knows it: its Npp and English word ("Npp 7 \"bank\"").
QString describedRecord(const vocab::store::WordRecord &record);

} // namespace vocab::voctool
