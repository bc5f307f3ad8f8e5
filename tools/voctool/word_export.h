#pragma once
// Writing a word table out as a UTF-8 tab-separated list, in "numpp" order: the form that
// `voctool import` reads back.

#include <QIODevice>
#include <QString>

namespace voctool {

// Writes every record of the word table in DIRECTORY as "Npp<TAB>English<TAB>Russian<TAB>
// transcription" lines (LF ends; a blank field is written empty), read through the store's table
// in the order of the index "numpp". A text holding a tab or a line break cannot be written as
// such a line and fails, naming the record. Returns the number of records written.
qint64 exportWords(const QString &directory, QIODevice &out);

} // namespace voctool
