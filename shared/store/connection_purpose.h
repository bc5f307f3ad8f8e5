// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a program does with a server database: it picks the server a connection goes to when an
// alias names several, and which alias of the alias file's sections is in force. The program
// gives its purpose once at start; a table whose use differs from the program's (the flash
// strip's option, which it writes) says its own (Table::setPurpose).

namespace vocab::store {

enum class ConnectionPurpose {
    // The editor and voctool: a server that takes writes (libpq's target_session_attrs
    // "read-write"), and the aliases of section [aliases]. The default.
    Writing,
    // The strips, which only read words: a standby when one is up, else any server
    // ("prefer-standby"), and the alias of section [reading] where it defines one.
    Reading,
};

// The program's purpose, in force for every table that does not say its own.
// REQUIRES: called before the program's first open; a database already connected for a purpose
// keeps the connection it got. An alias's own target_session_attrs wins over the purpose's.
void setConnectionPurpose(ConnectionPurpose purpose);
ConnectionPurpose connectionPurpose();

} // namespace vocab::store
