#pragma once
// Word lists as people keep them in text files: one record a line, Npp, English, Russian and
// transcription, separated by tabs or by commas, in UTF-8 or Windows-1251.

#include "store/schema.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace voctool {

// The text of a word list file: UTF-8 (a leading byte-order mark dropped) when the bytes are
// valid UTF-8, else Windows-1251. A zero byte fails: such a file is not text.
QString decodeWordList(const QByteArray &content);

// The records of a word list. A file whose first non-blank line holds a tab is tab-separated,
// else comma-separated, where a field may be quoted ("a, b"; "" for a quote inside). Blank
// lines are skipped and fields are trimmed. Every line needs exactly four fields: a whole
// number, an English and a Russian word (neither empty), and a transcription (may be empty);
// texts hold at most kWordFieldWidth characters. Any other line fails with
// "line N: <what is wrong>", and a list without records fails too.
std::vector<vocab::store::WordRecord> parseWordList(const QString &text);

} // namespace voctool
