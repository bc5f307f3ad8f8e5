#pragma once
// The word files voctool import takes, told apart by their names: a Paradox word table (.db),
// a KVTML document (.kvtml), else a text word list.

#include "store/schema.h"

#include <QString>

#include <vector>

namespace voctool {

struct WordFile {
    std::vector<vocab::store::WordRecord> records;
    QString note; // what was left out, for the user; empty when nothing was
};

// The records of FILENAME, all or none: fails, naming the file and saying that nothing was
// imported, when it cannot be opened, a record of it cannot be read, or it holds no record.
WordFile readWordFile(const QString &fileName);

} // namespace voctool
