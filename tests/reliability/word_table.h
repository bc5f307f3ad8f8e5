// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word table as the test programs open it: the store's own Table, by directory path.

#include "tests/reliability/word_changes.h"

#include "shared/store/table.h"

namespace vocab::reliability {

// Binds TABLE to the word table in DIRECTORY, in "numpp" order, and opens it.
void openWordTable(vocab::store::Table &table, const QString &directory);

// Makes the record with this Npp current, walking from the first record; fails when there is
// none.
void goToNpp(vocab::store::Table &table, int npp);

// Npp -> Eword of every record, read by walking the open table.
WordState readWordState(vocab::store::Table &table);
WordState readWordState(const QString &directory);

} // namespace vocab::reliability
