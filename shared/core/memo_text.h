// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a text file the way a memo loads one: the locator file and the help text.

#include <QString>

namespace vocab {

// Reads the whole file FILENAME (relative names from the current directory) as Windows-1251
// text. The file is opened for reading with writers shut out: on POSIX a whole-file OFD read
// lock, which fails while another process holds a write lock; on Windows a share mode that
// denies writing. The text ends at the first zero byte, and every CR LF, LF alone and CR alone
// becomes CR LF. A missing, unreadable or write-locked file throws
// Failure("Cannot open file " + fileName).
// Reading stops at the first zero byte, and after BYTELIMIT bytes when BYTELIMIT is not negative,
// so an endless or huge file costs no more memory than that: a caller that takes at most N
// characters passes N + 1, since every byte read gives at least one character.
QString loadMemoText(const QString &fileName, qsizetype byteLimit = -1);

} // namespace vocab
