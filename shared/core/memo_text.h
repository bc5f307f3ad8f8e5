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
QString loadMemoText(const QString &fileName);

} // namespace vocab
