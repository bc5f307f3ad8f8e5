// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// voctool migrate: a new word base of the kit made from the Paradox word store it replaces.

#include "tools/voctool/paradox_reader.h"

#include <QString>

#include <vector>

namespace vocab::voctool {

struct Migration {
    qint64 records = 0;             // written to the new word table
    std::vector<BadRecord> skipped; // records of the old word table that could not be read
    bool optionFound = false;       // the old base had an option table
};

// Reads the Paradox word table enru.db and option table blum.db of OLD_DIR (file names in any
// case; index files beside them are not read) and writes NEW_DIR/enru.db with the same records
// in the same order and NEW_DIR/blum.db with the flash option of the old first record (a base
// without blum.db gets an empty option table, so the flash starts off). OLD_DIR is only read.
// Writes nothing and fails, listing them, when records cannot be read, unless SKIPBAD is set;
// fails too when NEW_DIR already holds a word or option table. The new base appears whole or not
// at all (see WordBase::createWhole); NEW_DIR may be an alias of a server database too.
Migration migrateParadoxBase(const QString &oldDir, const QString &newDir, bool skipBad);

} // namespace vocab::voctool
