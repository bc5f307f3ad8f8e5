#pragma once
// A word base in a temporary directory, for tests: the word table with the given records and
// an empty option table. The directory goes away with the object.

#include "store/schema.h"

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

} // namespace vocab::store::testing
