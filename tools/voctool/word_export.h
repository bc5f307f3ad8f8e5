#pragma once
// Writing a word table out, in "numpp" order: as UTF-8 tab-separated lines (the form that
// `voctool import` reads back), as a KVTML document for KDE Parley, or as a flashcard
// program's text import file.

#include "shared/store/schema.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace vocab::voctool {

enum class ExportFormat { Text, Kvtml, Anki };

// Every record of the word table in DIRECTORY (or of the server base an alias names), read through the store's table in the order of
// the index "numpp"; a blank text is empty, a blank Npp missing.
std::vector<vocab::store::WordRecord> readWordTable(const QString &directory);

// Writes the word table in DIRECTORY to OUT in FORMAT. Returns the number of records written.
qint64 exportWords(const QString &directory, QIODevice &out, ExportFormat format = ExportFormat::Text);

} // namespace vocab::voctool
