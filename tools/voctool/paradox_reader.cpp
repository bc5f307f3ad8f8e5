// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_reader.h"

#include "tools/voctool/paradox_file.h"

#include "shared/core/failure.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vocab::voctool {

using vocab::Failure;
using vocab::store::WordRecord;

namespace {

// The index returned is the field's place in the values that ParadoxFile::record gives, so it can
// be looked up once and used for each record.
int requireField(const ParadoxFile &file, const QString &name)
{
    const int index = file.fieldIndex(name);
    if (index < 0)
        throw Failure(QStringLiteral("%1: the table has no field %2").arg(file.path(), name));
    return index;
}

// Accepts numbers and texts that hold one: " 42 " gives 42, while 3.5 and 2147483648 throw. Going
// through double loses nothing, as it holds each 32-bit integer exactly.
std::optional<std::int32_t> wholeNumber(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    bool isNumber = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&isNumber)
                                                               : value.toDouble(&isNumber);
    // A logical value is refused by its type because QVariant would turn it into 0 or 1. NaN fails
    // the comparison with its floor and infinity fails the range. The range must be checked before
    // the cast below, which is undefined for a double that does not fit.
    if (value.typeId() == QMetaType::Bool || !isNumber || number != std::floor(number) || number < kLowest
        || number > kHighest)
        throw Failure(QStringLiteral("Npp '%1' is not a whole number of 32 bits").arg(value.toString()));
    return std::int32_t(number);
}

// QVariant itself would write a logical value as "true" or "false".
QString text(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Y") : QStringLiteral("N");
    return value.isValid() ? value.toString() : QString();
}

} // namespace

// A fault of the file or its fields leaves the function as a Failure; a fault of one record is
// caught in the loop and noted, and reading goes on with the next.
ParadoxWords readParadoxWords(const QString &path, const RecordFault &refused)
{
    ParadoxFile file(path);
    const std::array<int, 4> fields{
        requireField(file, QStringLiteral("Npp")), requireField(file, QStringLiteral("Eword")),
        requireField(file, QStringLiteral("Rword")), requireField(file, QStringLiteral("Trans"))};
    ParadoxWords words;
    // The layout counts records from 0 with both ends included, so a damaged range 0 to 39 is
    // reported as 1 to 40.
    for (const DamagedRecords &damaged : file.layout().damaged)
        words.badRecords.push_back({damaged.first + 1, damaged.last + 1, damaged.reason});
    for (const ParadoxBlock &block : file.layout().blocks) {
        for (int i = 0; i < block.recordCount; ++i) {
            // The position in the whole table, from 1: record 0 of a block whose firstRecord is 40
            // is number 41.
            const qint64 number = block.firstRecord + i + 1;
            try {
                const std::vector<QVariant> values = file.record(block, i, ParadoxFile::BlankRecords::AreDamage);
                WordRecord record;
                record.npp = wholeNumber(values[size_t(fields[0])]);
                record.english = text(values[size_t(fields[1])]);
                record.russian = text(values[size_t(fields[2])]);
                record.transcription = text(values[size_t(fields[3])]);
                // An empty std::function must not be called, as that throws
                // std::bad_function_call. A fault found here takes the same way to badRecords as
                // an unreadable record.
                if (const std::optional<QString> fault = refused ? refused(record) : std::nullopt)
                    throw Failure(*fault);
                words.records.push_back(std::move(record));
            } catch (const Failure &failure) {
                words.badRecords.push_back({number, number, failure.message()});
            }
        }
    }
    // The damaged ranges went in first and the single records after them, so a range from 501 may
    // stand before record 7.
    std::sort(words.badRecords.begin(), words.badRecords.end(),
              [](const BadRecord &a, const BadRecord &b) { return a.number < b.number; });
    return words;
}

std::optional<QString> readParadoxOption(const QString &path)
{
    ParadoxFile file(path);
    const int field = requireField(file, QStringLiteral("Bl"));
    // Must come before blocks.front() below, which needs at least one block.
    if (file.recordCount() == 0)
        return std::nullopt;
    const ParadoxLayout &layout = file.layout();
    QVariant value;
    try {
        // If record 0 is damaged, the first readable block would start at a later record or not
        // exist, and its value would not be that of the first record.
        if (!layout.damaged.empty() && layout.damaged.front().first == 0)
            throw Failure(layout.damaged.front().reason);
        value = file.record(layout.blocks.front(), 0, ParadoxFile::BlankRecords::Allowed)[size_t(field)];
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: record 1: %2").arg(path, failure.message()));
    }
    return value.isValid() ? std::optional<QString>(text(value)) : std::nullopt;
}

// Both ends of an entry count: 7 to 40 stands for 34 records, 7 to 7 for one.
qint64 badRecordCount(const std::vector<BadRecord> &badRecords)
{
    qint64 count = 0;
    for (const BadRecord &bad : badRecords)
        count += bad.last - bad.number + 1;
    return count;
}

// The limit counts entries, but the closing line counts records: with ten single records described
// and two ranges of 5 left over, it says "and 10 more records".
QString describeBadRecords(const std::vector<BadRecord> &badRecords, int limit)
{
    QStringList lines;
    qint64 described = 0;
    for (size_t i = 0; i < badRecords.size() && int(i) < limit; ++i) {
        const BadRecord &bad = badRecords[i];
        lines << (bad.last == bad.number
                      ? QStringLiteral("record %1: %2").arg(bad.number).arg(bad.reason)
                      : QStringLiteral("records %1 to %2: %3").arg(bad.number).arg(bad.last).arg(bad.reason));
        described += bad.last - bad.number + 1;
    }
    if (int(badRecords.size()) > limit)
        lines << QStringLiteral("and %1 more records that cannot be read").arg(badRecordCount(badRecords) - described);
    return lines.join(u'\n');
}

} // namespace vocab::voctool
