#pragma once
// Word lists as people keep them in text files: one record a line, separated by tabs, commas or
// semicolons, with or without a header line, in four columns (Npp, English, Russian,
// transcription), three (no transcription) or two (English, Russian: numbered on import).
// Flashcard programs' exports with their "#key:value" header lines are read too.

#include "shared/store/schema.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace vocab::words {

// The records a reader (a text list, an old table) hands to import: the type every reader returns.
using WordList = std::vector<vocab::store::WordRecord>;

// The records of a list with what the list says of them.
struct ListedWords {
    WordList records;
    std::vector<int> lines;    // the line each record stands on; empty: the records' own order
    bool numbered = true;      // the list has a column of its own for Npp
    bool transcribed = true;   // the list has a column for the transcription
};

struct ListOptions {
    std::optional<QChar> separator = std::nullopt;  // none: the list's own "#separator:", else found from its first line
    bool header = false;             // the first line names the columns (else recognised by its names)
    std::int32_t firstNumber = 1;    // the Npp of the first record of a two-column list, counting up
};

// The records of a word list. Tab-separated fields are taken as they stand (what export
// writes); comma- and semicolon-separated ones are trimmed and may be quoted ("a; b", "" for a
// quote inside). Every record line has as many fields as the first one; any field may be blank
// (a blank Npp is a record without a number, as the editor may save one). Texts hold at most
// kWordFieldWidth characters. A bad line fails with "line N: what is wrong, and what to do";
// a list without records fails too. A list without a column for Npp is numbered from
// options.firstNumber.
ListedWords parseWordList(const QString &text, const ListOptions &options = {});

} // namespace vocab::words
