#pragma once
// A word base in a temporary directory, for tests: the word table with the given records and
// an empty option table. The directory goes away with the object.

#include "shared/store/schema.h"

#include <QTemporaryDir>

#include <vector>

namespace vocab::store::testing {

class WordBase {
public:
    explicit WordBase(const std::vector<WordRecord> &records = {});
    // Records numbered 1..count, "word<i>", "слово<i>", "[w<i>]".
    static std::vector<WordRecord> numbered(int count);

    QString directory() const { return m_dir.path(); }
    QString wordFile() const;
    QString optionFile() const;

private:
    QTemporaryDir m_dir;
};

// Dates FILE an hour back, as the file of a base in use would be, so that a file put at its
// path a moment later tells apart by its modification time.
void backdate(const QString &file);
// Puts SOURCE at the path DESTINATION by `mv` (RENAME) or `cp`, run as a program of its own, as
// a user replaces a table file under a running program.
void putFileAt(const QString &source, const QString &destination, bool rename);

} // namespace vocab::store::testing
