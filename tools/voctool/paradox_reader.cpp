/*
 * Turns the raw values ParadoxFile yields into word records and the option text. The required
 * fields are looked up before any record is read, so a missing one fails the whole table. A
 * failure inside a single word record is only noted, and reading goes on with the next.
 */
#include "tools/voctool/paradox_reader.h"

#include "tools/voctool/paradox_file.h"

#include "shared/core/failure.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <limits>

namespace vocab::voctool {

using vocab::Failure;
using vocab::store::WordRecord;

namespace {

int requireField(const ParadoxFile &file, const QString &name)
{
    const int index = file.fieldIndex(name);
    if (index < 0)
        throw Failure(QStringLiteral("%1: the table has no field %2").arg(file.path(), name));
    return index;
}

// Goes through double so that numeric fields and numbers kept as text share one check: " 12 " and
// "12.0" give 12, while "3.5", an empty text and 2147483648 throw. Double holds each 32-bit
// integer exactly, so nothing is rounded.
std::optional<std::int32_t> wholeNumber(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    bool isNumber = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&isNumber)
                                                               : value.toDouble(&isNumber);
    // A logical value would convert to 0 or 1, so it is refused by type. The range is tested
    // before the cast because converting an out-of-range double to an integer is undefined; NaN
    // fails the floor comparison.
    if (value.typeId() == QMetaType::Bool || !isNumber || number != std::floor(number) || number < lowest
        || number > highest)
        throw Failure(QStringLiteral("Npp '%1' is not a whole number of 32 bits").arg(value.toString()));
    return std::int32_t(number);
}

QString text(const QVariant &value)
{
    // QVariant would spell a logical value "true" or "false", not the letters the option is stored
    // as.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Y") : QStringLiteral("N");
    return value.isValid() ? value.toString() : QString();
}

} // namespace

ParadoxWords readParadoxWords(const QString &path)
{
    ParadoxFile file(path);
    const std::array<int, 4> fields{requireField(file, QStringLiteral("Npp")), requireField(file, QStringLiteral("Eword")),
                                    requireField(file, QStringLiteral("Rword")), requireField(file, QStringLiteral("Trans"))};
    ParadoxWords words;
    words.records.reserve(size_t(file.recordCount()));
    for (int i = 0; i < file.recordCount(); ++i) {
        // A record is added only once all its fields are converted, so each one ends up in exactly
        // one of the two lists, never half filled.
        try {
            const std::vector<QVariant> values = file.record(i);
            WordRecord record;
            record.npp = wholeNumber(values[size_t(fields[0])]);
            record.english = text(values[size_t(fields[1])]);
            record.russian = text(values[size_t(fields[2])]);
            record.transcription = text(values[size_t(fields[3])]);
            words.records.push_back(std::move(record));
        } catch (const Failure &failure) {
            words.badRecords.push_back({i + 1, failure.message()});
        }
    }
    return words;
}

std::optional<QString> readParadoxOption(const QString &path)
{
    ParadoxFile file(path);
    // Looked up before the record count is tested, so a table without Bl fails even when it is
    // empty.
    const int field = requireField(file, QStringLiteral("Bl"));
    if (file.recordCount() == 0)
        return std::nullopt;
    QVariant value;
    try {
        value = file.record(0)[size_t(field)];
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("%1: record 1: %2").arg(path, failure.message()));
    }
    return value.isValid() ? std::optional<QString>(text(value)) : std::nullopt;
}

QString describeBadRecords(const std::vector<BadRecord> &badRecords, int limit)
{
    QStringList lines;
    for (size_t i = 0; i < badRecords.size() && int(i) < limit; ++i)
        lines << QStringLiteral("record %1: %2").arg(badRecords[i].number).arg(badRecords[i].reason);
    // With 12 bad records and a limit of 10, ten lines are followed by "and 2 more records that
    // cannot be read".
    if (int(badRecords.size()) > limit)
        lines << QStringLiteral("and %1 more records that cannot be read").arg(badRecords.size() - size_t(limit));
    return lines.join(u'\n');
}

} // namespace vocab::voctool
