// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word records as a KDE Parley vocabulary document (KVTML 2).

#include "shared/store/schema.h"
#include "tools/voctool/kvtml_grade.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace vocab::voctool {

// Writes a KVTML 2 document titled TITLE: identifier 0 English (locale en), 1 Russian (locale
// ru), one entry a record with the English and the Russian translation, the transcription as
// the English pronunciation, and one lesson holding every entry (Parley practises lessons).
// Every record's Npp goes into the note on its English translation (kvtml_number_note.h), which
// KDE Parley keeps, so that readKvtmlWords gives back the record as it is, number and blank
// sides included. The entry ids are the records' Npp when these are all present, distinct and
// not negative, else the records' positions, 0 up. GRADES, when given, holds one grade or none
// per record, written under its English translation.
void writeKvtml(const std::vector<vocab::store::WordRecord> &records, const QString &title, QIODevice &out,
                const std::vector<std::optional<KvtmlGrade>> &grades = {});

} // namespace vocab::voctool
