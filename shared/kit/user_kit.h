// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The per-user working directory that the desktop menu starts the programs in.

#include <QString>

namespace vocab::kit {

// The XDG base directory in the environment VARIABLE (XDG_DATA_HOME, XDG_CONFIG_HOME), or
// HOME/BELOWHOME when it is unset or relative (a relative one is invalid and ignored, as the XDG
// base directory rules say).
QString xdgBaseDirectory(const char *variable, const QString &belowHome);

// $XDG_DATA_HOME/vocab, by default ~/.local/share/vocab.
QString userKitDirectory();

// Makes userKitDirectory() from DATA (see layOutWorkingDirectory) when it does not exist yet,
// and returns its path. The directory appears whole or not at all, also when two programs start
// at once; once it exists it is never changed here, so a user's own alias.dat and base are kept.
// Throws Failure when it cannot be made.
QString prepareUserKit(const QString &data);

} // namespace vocab::kit
