// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The order of the text indexes: case is ignored in Latin and Cyrillic, and Ё sorts right after
// Е (before Ж), as in a Russian dictionary; a letter outside Windows-1251 sorts with its base
// letter, case-blind (É with e), while every Windows-1251 character keeps the order it always
// had. Registered on every connection under the name kCollationName; table files declare it on
// their text columns.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>

struct sqlite3;

namespace vocab::store {

inline constexpr char kCollationName[] = "vocab_nocase";

// The version of this order that a word table file's text indexes were built in, kept as the
// file's PRAGMA user_version. Files made before letters outside Windows-1251 were folded have 0:
// their indexes hold such words where the earlier order put them (É after Z), so SQLite's
// integrity check finds rows missing from them until they are rebuilt (voctool repair). Text of
// Windows-1251 alone is in the same place in both orders.
inline constexpr int kCollationVersion = 1;

// <0, 0, >0 as a sorts before, equal to or after b; both are UTF-8.
int compareWords(QByteArrayView a, QByteArrayView b);

// Whether C is a character of Windows-1251, the kit's own text, whose order never changes.
bool isWindows1251Character(char32_t c);
// Whether C is a combining mark (an accent), which the order sets aside.
bool isCombiningMark(char32_t c);

// compareWords in the form of SQLite's collation callback.
int collateWords(void *, int lengthA, const void *a, int lengthB, const void *b);
// Whether WORD begins with PREFIX, or holds PART somewhere, compared as the text indexes
// compare: case-blind, accents outside Windows-1251 set aside, Ё apart from Е.
bool startsWithWord(QStringView word, QStringView prefix);
bool containsWord(QStringView text, QStringView part);

// A search for PART inside many stored texts, answering as containsWord answers for the text
// that UTF-8 bytes decode to, but straight from the bytes: the kit's own characters (ASCII and
// Windows-1251 Cyrillic) weigh without decoding, and the weights of any other character are
// kept once found. One search serves one thread.
class WordSearch {
public:
    explicit WordSearch(QStringView part);
    ~WordSearch();
    WordSearch(const WordSearch &other);
    WordSearch &operator=(const WordSearch &) = delete;

    // Whether the text that the UTF-8 bytes TEXT decode to (as QString::fromUtf8 decodes them)
    // holds the part.
    bool foundIn(QByteArrayView text) const;
    // Whether the part could stand in a whole number's decimal digits (a sign and digits
    // only): else a number need not be turned into text to be passed over.
    bool mayBeInNumber() const { return m_numberPart; }

private:
    struct State;
    std::unique_ptr<State> m_state; // changes as characters are met: const in use, not in fact
    QString m_part;
    bool m_numberPart = false;
};

void registerCollation(sqlite3 *db);

} // namespace vocab::store
