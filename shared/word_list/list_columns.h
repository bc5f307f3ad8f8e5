// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which field of a word list's record holds what: by the names of a header line ("Russian<TAB>
// English", Anki's "#columns:"), English and Russian names alike, or else by the number of
// fields: Npp, English, Russian, transcription; Npp, English, Russian; English, Russian.

#include <QStringList>

#include <optional>

namespace vocab::words {

struct ListColumns {
    qsizetype width = 0; // the fields of each record
    qsizetype npp = -1;  // -1: the list has no such column
    qsizetype english = -1;
    qsizetype russian = -1;
    qsizetype transcription = -1;
};

// The columns of a list without names whose records have WIDTH fields; none for a width other
// than 2, 3 or 4.
std::optional<ListColumns> columnsOfWidth(qsizetype width);

// Whether FIELDS, a list's first line, name columns rather than hold a record: it starts with a
// name, holds no number, and at least two of its fields are column names (one could be a word:
// "back").
bool looksLikeHeader(const QStringList &fields);

// The columns that NAMES, a header line's fields, name. Fails, naming the line LINENUMBER, on a
// name that is no column's, a blank name, a column named twice, or a list without an English or
// a Russian column.
ListColumns namedColumns(const QStringList &names, int lineNumber);

} // namespace vocab::words
