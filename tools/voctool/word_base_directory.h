#pragma once
// The word base a command names by its directory: checks that commands make before they act.

#include <QString>

namespace vocab::voctool {

// Fails with "DIR: no such directory" unless DIRECTORY is one.
void requireDirectory(const QString &directory);

// Fails unless DIRECTORY holds the word table enru.db, saying how to make one.
void requireWordTable(const QString &directory);

} // namespace vocab::voctool
