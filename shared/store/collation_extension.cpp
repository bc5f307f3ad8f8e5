// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kit's collation as a loadable SQLite extension, so that other SQLite tools (the sqlite3
// shell, DB Browser for SQLite) can sort, check and change a word table and rebuild its
// indexes: `.load vocab_collation` in the shell. It goes through the host's SQLite, as an
// extension must, and registers the same order the kit registers on its own connections.

#include "shared/store/collation.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

extern "C" {

#ifdef _WIN32
__declspec(dllexport)
#endif
    int sqlite3_vocabcollation_init(sqlite3 *db, char **, const sqlite3_api_routines *api)
{
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation(db, vocab::store::kCollationName, SQLITE_UTF8, nullptr, vocab::store::collateWords);
}
}
