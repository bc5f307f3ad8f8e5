// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_migration.h"

#include "shared/core/failure.h"
#include "shared/store/table_files.h"
#include "shared/store/word_base.h"

#include <QFileInfo>

namespace vocab::voctool {

using vocab::Failure;

namespace {

// The spellings here are those of the new base; findTableFile is given the same names to find the
// old files.
const QString kWordTable = QStringLiteral("enru.db");
const QString kOptionTable = QStringLiteral("blum.db");

// A Failure from the lookup counts as having no option table, so a base without one still
// migrates.
std::optional<QString> optionTablePath(const QString &directory)
{
    try {
        return vocab::store::findTableFile(directory, kOptionTable);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

} // namespace

// Both old tables are read before the new base is opened, so a failure in either one comes while
// newDir is still untouched.
Migration migrateParadoxBase(const QString &oldDir, const QString &newDir, bool skipBad)
{
    if (!QFileInfo(oldDir).isDir())
        throw Failure(QStringLiteral("%1: no such directory").arg(oldDir));
    ParadoxWords words = readParadoxWords(vocab::store::findTableFile(oldDir, kWordTable));
    // One BadRecord can stand for a range, so the message counts records and not entries: a single
    // entry for 501 to 1000 beside 500 readable records gives "500 of 1000".
    if (!words.badRecords.empty() && !skipBad)
        throw Failure(QStringLiteral("%1 of %2 records of the word table cannot be read; nothing was written "
                                     "(--skip-bad migrates the others):\n%3")
                          .arg(badRecordCount(words.badRecords))
                          .arg(badRecordCount(words.badRecords) + qint64(words.records.size()))
                          .arg(describeBadRecords(words.badRecords)));
    const std::optional<QString> optionPath = optionTablePath(oldDir);
    // No value here means a missing table, an empty one or a blank field; only optionPath tells
    // the first from the others, so optionFound is taken from it.
    const std::optional<QString> option = optionPath ? readParadoxOption(*optionPath) : std::nullopt;

    // The option field holds one character; a longer old value meant "off" all the same.
    const std::optional<QString> flash = option
        ? std::optional<QString>(option->size() == 1 ? *option : QStringLiteral("N"))
        : std::nullopt;
    // Counted now because the next statement moves the records out.
    const qint64 records = qint64(words.records.size());
    vocab::store::openWordBase(newDir)->createWhole({std::move(words.records), flash});
    return {records, std::move(words.badRecords), optionPath.has_value()};
}

} // namespace vocab::voctool
