// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/word_changes.h"

#include "shared/core/failure.h"

#include <QStringList>

namespace vocab::reliability {

namespace {

const char *kindName(WordChange::Kind kind)
{
    switch (kind) {
    case WordChange::Kind::Change:
        return "change";
    case WordChange::Kind::Insert:
        return "insert";
    case WordChange::Kind::Delete:
        return "delete";
    }
    return "";
}

} // namespace

QString toLine(const WordChange &change)
{
    QString line = QStringLiteral("%1 %2").arg(QLatin1String(kindName(change.kind))).arg(change.npp);
    if (change.kind != WordChange::Kind::Delete)
        line += u' ' + change.english;
    return line;
}

WordChange fromLine(const QString &line)
{
    const QStringList words = line.split(u' ');
    for (const auto kind : {WordChange::Kind::Change, WordChange::Kind::Insert, WordChange::Kind::Delete}) {
        const qsizetype expected = kind == WordChange::Kind::Delete ? 2 : 3;
        bool isNumber = false;
        if (words.size() == expected && words[0] == QLatin1String(kindName(kind))) {
            WordChange change{kind, words[1].toInt(&isNumber), words.value(2)};
            if (isNumber)
                return change;
        }
    }
    throw vocab::Failure(QStringLiteral("not a change: '%1'").arg(line));
}

void apply(WordState &state, const WordChange &change)
{
    if (change.kind == WordChange::Kind::Delete)
        state.erase(change.npp);
    else
        state[change.npp] = change.english;
}

WriterLog parseWriterLog(const QString &output)
{
    WriterLog log;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        if (line == QLatin1String("ready")) {
            log.ready = true;
        } else if (line.startsWith(QLatin1String("try "))) {
            log.inFlight = fromLine(line.mid(4));
        } else if (line == QLatin1String("done") && log.inFlight) {
            log.done.push_back(*log.inFlight);
            log.inFlight.reset();
        } else {
            throw vocab::Failure(QStringLiteral("unexpected writer line: '%1'").arg(line));
        }
    }
    return log;
}

} // namespace vocab::reliability
