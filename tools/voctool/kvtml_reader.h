// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading KDE Parley's vocabulary documents (KVTML 2, and the simple ones of KVTML 1) into word
// records.

#include "shared/store/schema.h"
#include "tools/voctool/kvtml_grade.h"
#include "tools/voctool/kvtml_stream.h"

#include <QIODevice>

#include <vector>

namespace vocab::voctool {

struct KvtmlWords {
    std::vector<vocab::store::WordRecord> records; // in the document's order
    int skipped = 0;                               // entries of other programs left out: no English or no Russian text
    // One per record of a KVTML 2 document (none for KVTML 1): the grade under its English
    // translation, else under its Russian one.
    std::vector<std::optional<KvtmlGrade>> grades;
};

// The word records of the KVTML document read from IN, taken in as a stream: memory follows
// the records kept, and an input past SIZE_LIMIT bytes is refused.
//
// KVTML 2 (root kvtml, version 2.0): the identifiers are told by their locale ("en", "en_GB",
// "ru"), else by their name ("English", "Russian"), and come before the entries. An entry whose
// English translation carries the Npp note (kvtml_number_note.h) is a record as voctool wrote
// it, blank sides included, with that Npp; any other entry is kept when it has both an English
// and a Russian text, with its id as Npp when that is a whole number and no entry of the
// document carries the note (where one does, Parley has numbered the entries anew). The English pronunciation
// is the transcription. KVTML 1 (root kvtml with no version, or 1.x): entries "e" with the
// original "o" and the translations "t", the languages named by "l" in the first entry, the
// pronunciation by "p"; the records have no Npp.
//
// Texts lose the document's layout (KvtmlStream::text). Fails with the line and what is wrong,
// and what to do, for a document that is not well-formed or not KVTML, names no English or no
// Russian language, or holds a kept text longer than a word field (naming the entry).
KvtmlWords readKvtmlWords(QIODevice &in, qint64 sizeLimit = kKvtmlSizeLimit);

} // namespace vocab::voctool
