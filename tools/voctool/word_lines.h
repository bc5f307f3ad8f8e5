#pragma once
// Word records as UTF-8 tab-separated lines, the form that `voctool import` reads back: what
// `voctool export` writes and the body of a flashcard program's import file.

#include "shared/store/schema.h"

#include <QIODevice>

#include <vector>

namespace vocab::voctool {

// Writes "Npp<TAB>English<TAB>Russian<TAB>transcription" lines (LF ends; a blank field is
// written empty). A text holding a tab or a line break cannot be written as such a line and
// fails, naming the record.
void writeWordLines(const std::vector<vocab::store::WordRecord> &records, QIODevice &out);

} // namespace vocab::voctool
