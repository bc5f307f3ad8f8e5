// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a word table out, in "numpp" order: as UTF-8 tab-separated lines (the form that
// `voctool import` reads back), as a KVTML document for KDE Parley, or as a flashcard
// program's text import file.

#include "shared/store/word_base.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace vocab::voctool {

enum class ExportFormat { Text, Kvtml, Anki };

// Writes the word table of BASE (opened by NAME, which titles a KVTML document) to OUT in
// FORMAT; a blank text is empty, a blank Npp missing. Lines are written as the records are read,
// in the memory of one record; a KVTML document, which numbers its entries by looking at all of
// them first, is made from the records read whole. Returns the number of records written.
qint64 exportWords(const vocab::store::WordBase &base, const QString &name, QIODevice &out,
                   ExportFormat format = ExportFormat::Text);

// The records of BASE in "numpp" order, read whole.
std::vector<vocab::store::WordRecord> readAllWords(const vocab::store::WordBase &base);

} // namespace vocab::voctool
