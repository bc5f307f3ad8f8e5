#pragma once
// Word records as UTF-8 tab-separated lines, the form that `voctool import` reads back: what
// `voctool export` writes and the body of a flashcard program's import file.

#include "shared/store/schema.h"

#include <QIODevice>

#include <vector>

namespace vocab::voctool {

// Writes "Npp<TAB>English<TAB>Russian<TAB>transcription" lines (LF ends; a blank field is
// written empty). A field holding a tab, a line break or a double quote is quoted as Anki and
// Python's csv module read it ("a<TAB>b", "say ""hi"""), so that import reads it back whole.
void writeWordLines(const std::vector<vocab::store::WordRecord> &records, QIODevice &out);

} // namespace vocab::voctool
