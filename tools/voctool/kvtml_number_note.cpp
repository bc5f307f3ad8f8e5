// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/kvtml_number_note.h"

#include <QRegularExpression>

namespace vocab::voctool {

namespace {
// Writes and recognises the note that carries a record's number, with one word shared by both
// directions.
const QLatin1StringView kWord("Npp");
}

QString kvtmlNumberNote(std::optional<std::int32_t> npp)
{
    return npp ? QStringLiteral("%1 %2").arg(kWord).arg(*npp) : QString(kWord);
}

NumberNote numberInKvtmlNote(const QString &comment)
{
    if (comment == kWord)
        return {true, std::nullopt};
    // Ten digits can still exceed 32 bits: "Npp 2147483648" matches here but fails toInt(), so it
    // counts as no note.
    static const QRegularExpression note(QStringLiteral("^%1 (-?[0-9]{1,10})$").arg(kWord));
    const QRegularExpressionMatch match = note.match(comment);
    if (!match.hasMatch())
        return {};
    bool fits = false;
    const int npp = match.captured(1).toInt(&fits);
    if (!fits)
        return {};
    return {true, npp};
}

} // namespace vocab::voctool
