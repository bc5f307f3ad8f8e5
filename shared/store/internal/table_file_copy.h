// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Table files as whole files, the form every copy of a base is kept in: what the public backups
// and a base of any kind (a server's, backing up to and restoring from such a file) do with
// them. The SQLite side, which reads and writes table files, does it.

#include "shared/store/schema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace vocab::store {

// Copies the table file FILE, as it stands at one moment, into the new file COPY (which must not
// exist), safe while programs read and write FILE. A failure may leave part of COPY behind.
void copyTableFileInto(const QString &file, const QString &copy);

// DIR/enru.db's records in "numpp" order, by rowid within one Npp, read by one statement.
std::vector<StoredWord> storedWords(const QString &directory);

// Copies the table file SOURCE to SCRATCH/enru.db, reading it once, and fails, saying nothing
// was restored, unless the copy is a sound word table (which holds no SQL of whoever made it).
// A copy whose text indexes are in an earlier order has them rebuilt, as a repair would.
// SOURCE must be a regular file, and the scratch folder must have room for it.
void copySoundWordTable(const QString &source, const QString &scratch);
// The name of a copy kept before a repair at WHEN: PREFIX-before-repair-<date>-<time>.db.
QString beforeRepairName(const QString &prefix, const QDateTime &when);
// Fails, saying nothing was changed, when one of PROBLEMS (from a check) is something other
// than a missing or damaged index or SQL planted in the file, which the repair mends.
void refuseUnmendable(const QStringList &problems, const QString &what);

} // namespace vocab::store
