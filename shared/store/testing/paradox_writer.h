// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: Paradox tables like those of the store the kit replaces, written with pxlib.

#include "shared/store/schema.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace vocab::store::testing {

struct ParadoxField {
    QByteArray name;
    char type = 0;  // a pxlib field type: pxfAlpha, pxfLong, ...
    int length = 0; // bytes in a record
};

// Writes a Paradox table at PATH with FIELDS, CODEPAGE in its header and ROWS of values: a
// QByteArray is the bytes of an alpha field, a number goes to a numeric field, an invalid
// QVariant leaves the field blank. Fails the test's process with a message when pxlib does.
void writeParadoxTable(const QString &path, const std::vector<ParadoxField> &fields, int codePage,
                       const std::vector<std::vector<QVariant>> &rows);

// A word table (Npp long, Eword alpha 255, Rword and Trans alpha 100) with RECORDS, the texts
// encoded in CODEPAGE (1251 or 866); an empty text and a missing Npp are blank.
void writeParadoxWordTable(const QString &path, int codePage, const std::vector<WordRecord> &records);

// An option table (Bl alpha 1) with one record holding BL, or no record for nullopt.
void writeParadoxOptionTable(const QString &path, const std::optional<QString> &bl);

} // namespace vocab::store::testing
