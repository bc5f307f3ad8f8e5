// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A word base in a temporary directory, for tests: the word table with the given records and
// an empty option table. The directory goes away with the object.
//
// Numbered records follow one rule throughout: record number N holds "word<N>", "слово<N>".

#include "shared/store/schema.h"

#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <vector>

namespace vocab::store::testing {

class WordBase {
public:
    explicit WordBase(const std::vector<WordRecord> &records = {});
    // Records numbered 1..count, "word<i>", "слово<i>", "[w<i>]".
    static std::vector<WordRecord> numbered(int count);
    // The English and Russian words of the numbered record NUMBER.
    static QString englishWord(int number);
    static QString russianWord(int number);

    QString directory() const { return m_dir.path(); }
    QString wordFile() const;
    QString optionFile() const;

    // Appends a record through a table of its own, as the editor would, numbered one after the
    // highest number this base has given so far. An absent word is left blank.
    void add(const std::optional<QString> &eword, const std::optional<QString> &rword);
    // Appends the next COUNT numbered records the same way (without a transcription).
    void addNumbered(int count);
    // Deletes every record through a table of its own.
    void removeAll();

private:
    QTemporaryDir m_dir;
    // Wider than an Npp: a base may hold the largest one, after which there is no next.
    std::int64_t m_nextNumber = 1;
};

// Dates FILE an hour back, as the file of a base in use would be, so that a file put at its
// path a moment later tells apart by its modification time.
void backdate(const QString &file);
// Puts SOURCE at the path DESTINATION by `mv` (RENAME) or `cp`, run as a program of its own, as
// a user replaces a table file under a running program.
void putFileAt(const QString &source, const QString &destination, bool rename);

} // namespace vocab::store::testing
