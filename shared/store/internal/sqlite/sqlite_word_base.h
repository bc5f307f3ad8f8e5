// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The directory base behind WordBase: its table files made, filled, read, checked and mended
// through SQLite. What the server base takes of it, for the table files it backs up to
// and restores from, the seam declares (table_file_copy.h).

#include "shared/store/internal/table_file_copy.h"
#include "shared/store/schema.h"
#include "shared/store/word_base.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vocab::store {

// The base of the directory DIRECTORY, opened by the name NAME.
std::unique_ptr<WordBase> openDirectoryBase(const QString &name, const QString &directory);

// DIR/enru.db's records given one at a time, in the order of storedWords, as
// WordBase::readWords gives them.
void readStoredWords(const QString &directory, const WordBytesSink &take);
// The highest Npp in DIR/enru.db; none when no record has a number.
std::optional<std::int32_t> highestStoredNumber(const QString &directory);
// Makes CHANGES and adds ADDITIONS to DIR/enru.db in one transaction, as WordBase does.
void writeWords(const QString &directory, const std::vector<WordChange> &changes,
                const std::vector<WordRecord> &additions, const WordProgress &progress);
// Adds every record FEED gives to DIR/enru.db, as WordBase::loadWords does.
std::size_t loadWords(const QString &directory, const WordFeed &feed, const WordProgress &progress);
// Adds the one record of DIR/blum.db, holding VALUE.
void setFlashOption(const QString &directory, const QString &value);

// The problems of the table files in DIRECTORY, each a sentence naming its file, as
// WordBase::check says.
QStringList checkTableFiles(const QString &directory);
// Whether PROBLEM, one that checkTableFiles gives, is text indexes built in an earlier version
// of the kit's order: no damage, and what rebuilding the indexes puts right.
bool isEarlierOrderProblem(const QString &problem);

} // namespace vocab::store
