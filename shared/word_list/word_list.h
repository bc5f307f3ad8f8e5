// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word lists as people keep them in text files: one record a line, separated by tabs, commas or
// semicolons, quoted as Anki and Python's csv module quote, with or without a header line that
// names the columns; without one, in four columns (Npp, English, Russian, transcription), three
// (no transcription) or two (English, Russian: numbered on import). Flashcard programs' exports
// with their "#key:value" header lines are read too.

#include "shared/word_list/list_lines.h"

#include "shared/store/schema.h"

#include <QChar>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vocab::words {

// The records a reader (a text list, an old table) hands to import: the type every reader returns.
using WordList = std::vector<vocab::store::WordRecord>;

// The records of a list with what the list says of them.
struct ListedWords {
    WordList records;
    std::vector<int> lines;  // the line each record starts on; empty: the records' own order
    bool numbered = true;    // the list has a column of its own for Npp
    bool transcribed = true; // the list has a column for the transcription
};

struct ListOptions {
    std::optional<QChar> separator = std::nullopt; // none: the list's own "#separator:", else found from its first line
    bool header = false;                           // the first line names the columns (else recognised by its names)
    // The Npp of the first record of a list without an Npp column, counting up; none leaves
    // such records without a number.
    std::optional<std::int64_t> firstNumber = 1;
    ListLimits limits = {};
    std::size_t maxRecords = 10'000'000; // what a word base of the kit is made for, and then some
};

// The records of a word list read one at a time, as parseWordList reads them all: what reading
// costs is then one record, never the list, and a caller that stores each as it comes (import)
// keeps no more.
class WordListReader {
public:
    // Reads IN from where it stands.
    explicit WordListReader(QIODevice &in, const ListOptions &options = {});
    ~WordListReader();
    WordListReader(const WordListReader &) = delete;
    WordListReader &operator=(const WordListReader &) = delete;

    // The next record, or none at the end of the list. Fails as parseWordList says, a list
    // without records at its end, and a list mixing encodings at its end or its first bad line.
    std::optional<vocab::store::WordRecord> next();
    // The line the record next() gave last begins on.
    int recordLine() const;
    // Whether the list has a column of its own for Npp, and one for the transcription.
    // REQUIRES: next() gave a record.
    bool numbered() const;
    bool transcribed() const;

private:
    class Parser;
    ListOptions m_options;
    ListLines m_lines;
    std::unique_ptr<Parser> m_parser;
};

// The records of the word list IN, read from where it stands to its end. Every record has as
// many fields as the header line or, without one, the first record; any field may be blank (a
// blank Npp is a record without a number, as the editor may save one). Texts hold at most
// kWordFieldWidth characters; tabs and line breaks only where a quoted field holds them. A bad
// line fails with "line N: what is wrong, and what to do" (see ListLines for the bytes); a
// list without records, or with more than options.maxRecords, fails too.
ListedWords parseWordList(QIODevice &in, const ListOptions &options = {});

// What keeps RECORD from being stored and written back out, as "the English word holds ...": a
// text longer than kWordFieldWidth characters, or one that textFault finds fault with; none when
// nothing does. Readers of other files refuse such a record as a text list's line is refused.
std::optional<QString> recordFault(const vocab::store::WordRecord &record);

// The Npp of the record at INDEX of a list numbered from FIRST. Fails, naming the record's line
// LINE, when it would pass the largest Npp.
std::int32_t listNumber(std::int64_t first, std::size_t index, int line);

} // namespace vocab::words
