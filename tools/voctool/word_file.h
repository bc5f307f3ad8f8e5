// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word files of other programs that voctool import takes, told apart by their names: a
// Paradox word table (.db) and a KVTML document (.kvtml). Any other file is a text word list
// (word_list/word_list.h).

#include "shared/store/schema.h"

#include <QString>

#include <vector>

namespace vocab::voctool {

struct WordFile {
    std::vector<vocab::store::WordRecord> records;
    QString note; // what was left out, for the user; empty when nothing was
};

// True when FILENAME names a Paradox table or a KVTML document rather than a text list.
bool isForeignWordFile(const QString &fileName);

// Whether the records of a Paradox table that can be read are taken when others cannot.
enum class BadRecords { Refuse, Skip };

// The records of FILENAME, a Paradox table or a KVTML document, all or none: fails, naming the
// file and saying that nothing was imported, when it cannot be opened, a record of it cannot be
// read (unless BADRECORDS is Skip: then the note lists them), or it holds no record.
// REQUIRES: isForeignWordFile(fileName).
WordFile readForeignWordFile(const QString &fileName, BadRecords badRecords);

} // namespace vocab::voctool
