#pragma once
// Word records as the text file a flashcard program (Anki) imports: tab-separated lines after
// header lines that tell the importer the separator, that the fields are plain text, and what
// the columns are.

#include "shared/store/schema.h"

#include <QIODevice>

#include <vector>

namespace vocab::voctool {

// Writes "#separator:tab", "#html:false" and "#columns:Npp<TAB>English<TAB>Russian<TAB>
// Transcription", then one line a record as writeWordLines does (and fails as it does).
void writeAnki(const std::vector<vocab::store::WordRecord> &records, QIODevice &out);

} // namespace vocab::voctool
