// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/word_file.h"

#include "tools/voctool/kvtml_reader.h"
#include "tools/voctool/paradox_reader.h"
#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"
#include "shared/word_list/word_list.h"

#include <QFile>

namespace vocab::voctool {

using vocab::Failure;

namespace {

WordFile readParadox(const QString &fileName, BadRecords badRecords)
{
    // The reader's own failures name the file already. What export could not write back is no
    // more a word here than in a text list.
    ParadoxWords words = readParadoxWords(fileName, vocab::words::recordFault);
    const qint64 bad = badRecordCount(words.badRecords);
    if (bad > 0 && badRecords == BadRecords::Refuse)
        throw Failure(QStringLiteral("%1: %2 records cannot be read (--skip-bad imports the others):\n%3")
                          .arg(fileName)
                          .arg(bad)
                          .arg(describeBadRecords(words.badRecords)));
    if (words.records.empty())
        throw Failure(QStringLiteral("%1: the table holds no word records").arg(fileName));
    if (bad == 0)
        return {std::move(words.records), {}};
    return {std::move(words.records),
            QStringLiteral("skipped %1 records that cannot be read:\n%2")
                .arg(bad)
                .arg(describeBadRecords(words.badRecords))};
}

WordFile readKvtml(QIODevice &in)
{
    KvtmlWords words = readKvtmlWords(in);
    if (words.records.empty())
        throw Failure(QStringLiteral("the document holds no entry with an English and a Russian translation"));
    QString note;
    if (words.skipped > 0)
        note = QStringLiteral("%1 entries without an English and a Russian text were skipped").arg(words.skipped);
    return {std::move(words.records), note};
}

} // namespace

bool isForeignWordFile(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive);
}

WordFile readForeignWordFile(const QString &fileName, BadRecords badRecords)
{
    if (fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) {
        try {
            return readParadox(fileName, badRecords);
        } catch (const Failure &failure) {
            throw Failure(failure.message() + QStringLiteral("; nothing was imported"));
        }
    }
    QFile file;
    openForReading(file, fileName);
    try {
        return readKvtml(file);
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: %2; nothing was imported").arg(fileName, failure.message()));
    }
}

} // namespace vocab::voctool
