// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word records as the text file a flashcard program (Anki) imports: tab-separated lines after
// header lines that tell the importer the separator, that the fields are plain text, and what
// the columns are.

#include <QIODevice>

namespace vocab::voctool {

// Writes "#separator:tab", "#html:false" and "#columns:Npp<TAB>English<TAB>Russian<TAB>
// Transcription": what comes before the lines of a WordLineWriter. Fails when OUT takes less.
void writeAnkiHeader(QIODevice &out);

} // namespace vocab::voctool
