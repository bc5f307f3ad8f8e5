// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The second program of the editor's two-process tests (peer_main.cpp), which works on the
// editor's word table as another copy of the editor or a strip would.

#include <QString>

namespace vocab::vocedit::testing {

// Where the program is.
QString peerProgram();
// Runs it to its end as `editor_peer MODE DATABASE POSITION [NUMBER]` and gives what it printed;
// a peer that does not end within 20 s gives "<peer did not end>".
QString runPeer(const QString &mode, const QString &database, int position, const QString &number = {});

} // namespace vocab::vocedit::testing
