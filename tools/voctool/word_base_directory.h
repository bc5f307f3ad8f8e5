#pragma once
// The word base a command names by its directory, or by an alias of a server database: checks
// that commands make before they act, and the making of an empty base.

#include <QString>

namespace vocab::voctool {

// Fails with "DIR: no such directory" unless DIRECTORY is one.
void requireDirectory(const QString &directory);

// Fails unless DIRECTORY holds the word table enru.db, saying how to make one.
void requireWordTable(const QString &directory);

// Fails unless NAME is an alias of a server database or a directory holding the word table, as
// requireWordTable says.
void requireWordBase(const QString &name);

// The database name a table opens NAME by: the alias of a server base as it is, a directory as
// its absolute path (which always reads as a directory path, never as an alias).
QString databaseNameOf(const QString &name);

// Makes an empty word base: the word table and the option table in the server database that
// the alias NAME names, or enru.db and blum.db in the directory NAME (made if missing). Fails,
// making nothing, when either table is there already. Returns what was made, for the user.
QString createEmptyWordBase(const QString &name);

} // namespace vocab::voctool
