// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/base_check.h"

namespace vocab::voctool {

namespace {

QString unshowable(const QString &number, const QString &english, const QString &russian)
{
    const QString what = english.isEmpty() && russian.isEmpty() ? QStringLiteral("blank English and Russian words")
        : english.isEmpty()                                     ? QStringLiteral("a blank English word")
                                                                : QStringLiteral("a blank Russian word");
    return QStringLiteral("enru.db: the record Npp %1 (%2, %3) has %4, which the strips cannot show")
        .arg(number, english.isEmpty() ? QStringLiteral("-") : english,
             russian.isEmpty() ? QStringLiteral("-") : russian, what);
}

} // namespace

QStringList findUnshowableRecords(const std::vector<vocab::store::StoredWord> &words)
{
    QStringList warnings;
    for (const vocab::store::StoredWord &word : words) {
        const vocab::store::WordRecord &record = word.record;
        if (!record.english.isEmpty() && !record.russian.isEmpty())
            continue;
        warnings << unshowable(record.npp ? QString::number(*record.npp) : QStringLiteral("(blank)"), record.english,
                               record.russian);
    }
    return warnings;
}

} // namespace vocab::voctool
