// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the records of a Paradox table lie: its data blocks followed from the first along their
// links, each block's head checked against the header, so that a damaged block or a file cut
// short is named by the records it holds instead of being read as if it were sound.

#include "tools/voctool/paradox_header.h"

#include <QString>

#include <vector>

class QIODevice;

namespace vocab::voctool {

// A block whose head is sound: records firstRecord .. firstRecord + recordCount - 1 (0-based, in
// the table's own order) lie in it one after another.
struct ParadoxBlock {
    int number = 0;
    qint64 firstRecord = 0;
    int recordCount = 0;
};

// Records first .. last (0-based, both included) that cannot be read, and why.
struct DamagedRecords {
    qint64 first = 0;
    qint64 last = 0;
    QString reason;
};

struct ParadoxLayout {
    std::vector<ParadoxBlock> blocks; // in the table's own order
    std::vector<DamagedRecords> damaged;
};

// Follows the blocks of the table in FILE (of FILESIZE bytes) that HEADER describes. Reads each
// block's head once at most, so a loop in the links or a header counting blocks the file does not
// hold costs no more than the file's own blocks. Fails, with a sentence saying so, when the blocks
// hold more records than the header counts.
ParadoxLayout layParadoxBlocks(QIODevice &file, const ParadoxHeader &header, qint64 fileSize);

} // namespace vocab::voctool
