#pragma once
// The encodings word lists come in: UTF-8, Windows-1251 (old Russian Windows editors) and
// UTF-16 with a byte-order mark (Notepad's and Excel's "Unicode text"). A list is read in one
// encoding; a file that mixes two is refused, never imported garbled.

#include <QByteArray>
#include <QString>

namespace vocab::words {

// The text of a word list file, without its byte-order mark:
// - a UTF-16 (LE or BE) or UTF-8 byte-order mark decides the encoding;
// - else UTF-8 when every line with a non-ASCII byte is valid UTF-8, Windows-1251 when none is.
// Fails, naming the first offending line and its bytes and saying how to convert it, when the
// file mixes the two or is not valid in the encoding its mark names; fails on a zero byte
// outside UTF-16, which no text file holds.
QString decodeWordList(const QByteArray &content);

} // namespace vocab::words
