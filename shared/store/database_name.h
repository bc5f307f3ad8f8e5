// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Database names: the text of the locator file becomes a name, and a name becomes the directory
// that holds the table files, either directly (a directory path) or through an alias.

#include "shared/store/connection_purpose.h"

#include <QString>

#include <optional>

namespace vocab::store {

// Cuts every character of code 0x20 or less from both ends; everything else stays.
QString trimDatabaseName(const QString &text);

// A name that is empty or contains ":" or "\" is a directory path; so is one containing "/",
// the POSIX separator. Any other name is an alias.
bool isDirectoryPath(const QString &name);

// The alias file in force: $VOCAB_ALIASES, else $XDG_CONFIG_HOME/vocab/aliases.ini (default
// ~/.config/vocab/aliases.ini) when it exists, else /etc/vocab/aliases.ini.
QString aliasFilePath();

// The value of alias ALIAS (looked up without regard to case) in section [aliases] of the alias
// file FILE; none when FILE does not define it. For reading only (PURPOSE Reading) the alias's
// value in section [reading] comes first, where one is defined there. A server connection
// string is the text of its line exactly (quotes and commas, as in a URI naming several hosts,
// stay as written); a directory is read as an INI value.
std::optional<QString> definedAliasValue(const QString &alias, const QString &file,
                                         ConnectionPurpose purpose = connectionPurpose());

// The value of alias ALIAS for PURPOSE (as definedAliasValue) in the alias file in force. Fails
// when the alias is not defined, naming the files looked in and whether they exist, and when
// its value is blank: an alias that names no base never stands for the current directory.
QString aliasValue(const QString &alias, ConnectionPurpose purpose = connectionPurpose());

// The URI scheme that VALUE, an alias's value, begins with ("postgresql://" or "postgres://", in
// any case), spelled in lower case as libpq spells it; empty when it begins with neither.
QString serverUriScheme(const QString &value);
// Whether VALUE has the form of a server connection (a URI of either scheme, or a libpq
// keyword/value string), whether or not a server can read it. Such a value is read from the
// alias file as its line spells it.
bool looksLikeServerConnection(const QString &value);

// TEXT with every password it may hold replaced by "***": the password of a URI's user part
// ("user:secret@host") and the value of a "password" keyword or URI parameter. For every
// message that quotes an alias's value or a connection string.
QString withPasswordsMasked(const QString &text);

// Whether NAME is an alias defined in the alias file whose value names a server database (a
// libpq URI of either scheme in any case, or a libpq keyword/value string). Fails only for such
// a value that libpq cannot read or that holds a password.
bool isServerDatabase(const QString &name);

// The directory a database name stands for. A directory path has "\" read as a separator; an
// alias is looked up (without regard to case) as aliasValue looks it up for PURPOSE. Fails when
// the alias is not defined or the directory does not exist.
QString resolveDatabaseDirectory(const QString &name, ConnectionPurpose purpose = connectionPurpose());

} // namespace vocab::store
