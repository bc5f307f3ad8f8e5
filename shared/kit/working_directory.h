// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A working directory of the kit: what the programs read from their current directory (the
// locator file alias.dat, the help text read.me, the pictures in shapes/) and, unless the
// locator names a base elsewhere, the word base it names, laid out from the installed data.

#include <QString>

namespace vocab::kit {

// The data installed with the programs (read.me, shapes/, the sample word list words.tsv):
// share/vocab beside the bin/ folder that holds the running program, wherever the kit was
// unpacked.
QString installedDataDirectory();

// Adds to DIRECTORY (made when missing) what it lacks, from DATA (installedDataDirectory()'s
// layout): read.me, each missing picture of shapes/, and alias.dat. Nothing that exists is
// changed. A new alias.dat names BASE when it is given (an existing word base, kept as it is),
// else DIRECTORY/base, which is made from DATA/words.tsv unless it holds a word table already.
// Throws Failure when BASE holds no word table, when BASE is given and alias.dat exists (it is
// the user's, and names another base), or when a file cannot be made; what was made by then
// stays.
void layOutWorkingDirectory(const QString &directory, const QString &data, const QString &base = {});

} // namespace vocab::kit
