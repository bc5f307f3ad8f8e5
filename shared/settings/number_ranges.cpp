// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/settings/number_ranges.h"

#include "shared/core/failure.h"

#include <QRegularExpression>
#include <QStringList>

namespace vocab::settings {

namespace {

// A record number as the table keeps it: a whole number of at most 18 digits.
std::int64_t number(const QString &digits, const QString &part)
{
    // The flag is needed because toLongLong() answers 0 for digits it cannot hold, which would
    // otherwise read as the record number 0.
    bool whole = false;
    const qlonglong value = digits.toLongLong(&whole);
    // Failing to convert and having too many digits are two different refusals:
    // 1234567890123456789 still fits 64 bits but has 19 digits. Leading zeros count as digits too.
    if (!whole || digits.size() > 18)
        throw vocab::Failure(QStringLiteral("'%1' is no range of record numbers: numbers of at most 18 digits, "
                                            "such as 1-50, 120-130")
                                 .arg(part));
    return value;
}

} // namespace

std::vector<NumberRange> parseNumberRanges(const QString &text)
{
    static const QRegularExpression parting(QStringLiteral("[,\\s]+"));
    // Anchored at both ends, so a part with anything left over, such as "1-" or "-5", does not
    // match. The second group is optional, for a lone number.
    static const QRegularExpression range(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    std::vector<NumberRange> ranges;
    // The text is split before it is matched, so a dash must touch its numbers: "1 - 5" falls into
    // "1", "-" and "5", and the "-" is refused.
    for (const QString &part : text.split(parting, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = range.match(part);
        if (!match.hasMatch())
            throw vocab::Failure(QStringLiteral("'%1' is no range of record numbers: write a number or two "
                                                "with a dash between, such as 1-50, 120-130")
                                     .arg(part));
        const std::int64_t first = number(match.captured(1), part);
        // A lone number is a range of one: "7" becomes {7, 7}.
        const std::int64_t last = match.hasCaptured(2) ? number(match.captured(2), part) : first;
        if (last < first)
            throw vocab::Failure(QStringLiteral("'%1' is no range of record numbers: its first number is above "
                                                "its last, write %2-%3")
                                     .arg(part)
                                     .arg(last)
                                     .arg(first));
        // Ranges are neither sorted nor merged: "40-60, 50-70" stays two overlapping ranges.
        ranges.push_back({first, last});
    }
    return ranges;
}

QString numberRangesText(const std::vector<NumberRange> &ranges)
{
    QStringList parts;
    // A range of one is written as its number, so "3-3" comes back as "3", which reads as the same
    // range.
    for (const NumberRange &r : ranges)
        parts << (r.first == r.last ? QString::number(r.first) : QStringLiteral("%1-%2").arg(r.first).arg(r.last));
    return parts.join(QStringLiteral(", "));
}

} // namespace vocab::settings
