#pragma once
// Import with --update: a list's records matched to the stored ones by English word, compared
// as the store's indexes compare (case-blind, Ё after Е), so that importing a list again
// changes what changed instead of doubling every record.

#include "shared/word_list/word_list.h"

#include "shared/store/schema.h"

#include <QString>

#include <vector>

namespace vocab::voctool {

struct ChangedPair {
    vocab::store::WordRecord before;  // as stored
    vocab::store::WordRecord after;   // the stored record with the list's Russian word and transcription
};

struct WordUpdate {
    std::vector<vocab::store::WordChange> changes;
    std::vector<ChangedPair> changed;  // the changes, for the user to read
    vocab::words::WordList additions;                // records whose English word is not stored (or blank)
    std::size_t unchanged = 0;
};

// What importing RECORDS into DIR/enru.db with --update does. A list record whose English word
// matches a stored one updates the first such record (by rowid): its Russian word and
// transcription (a blank transcription in the list keeps the stored one: lists of two or three
// columns have none); its Npp stays. Every other record is added.
WordUpdate planUpdate(const QString &directory, const vocab::words::WordList &records);

} // namespace vocab::voctool
