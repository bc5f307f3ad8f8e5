// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/word_list/list_columns.h"

#include "shared/core/failure.h"

#include <QHash>

namespace vocab::words {

namespace {

enum class Column { Npp, English, Russian, Transcription };

// Column names as lists, spreadsheets and flashcard programs write them, lower case.
const QHash<QString, Column> &columnNames()
{
    static const QHash<QString, Column> names{{"npp", Column::Npp},
                                              {"№", Column::Npp},
                                              {"№ п/п", Column::Npp},
                                              {"no", Column::Npp},
                                              {"number", Column::Npp},
                                              {"номер", Column::Npp},
                                              {"english", Column::English},
                                              {"eword", Column::English},
                                              {"front", Column::English},
                                              {"английский", Column::English},
                                              {"английское", Column::English},
                                              {"russian", Column::Russian},
                                              {"rword", Column::Russian},
                                              {"back", Column::Russian},
                                              {"русский", Column::Russian},
                                              {"русское", Column::Russian},
                                              {"перевод", Column::Russian},
                                              {"trans", Column::Transcription},
                                              {"transcr", Column::Transcription},
                                              {"transcription", Column::Transcription},
                                              {"транскрипция", Column::Transcription}};
    return names;
}

std::optional<Column> columnNamed(const QString &name)
{
    const auto found = columnNames().constFind(name.trimmed().toLower());
    return found == columnNames().cend() ? std::nullopt : std::optional<Column>(*found);
}

QString nameOf(Column column)
{
    switch (column) {
    case Column::Npp:
        return QStringLiteral("Npp");
    case Column::English:
        return QStringLiteral("English");
    case Column::Russian:
        return QStringLiteral("Russian");
    case Column::Transcription:
        return QStringLiteral("Transcription");
    }
    return {};
}

qsizetype &placeOf(ListColumns &columns, Column column)
{
    switch (column) {
    case Column::Npp:
        return columns.npp;
    case Column::English:
        return columns.english;
    case Column::Russian:
        return columns.russian;
    case Column::Transcription:
        break;
    }
    return columns.transcription;
}

[[noreturn]] void failAt(int line, const QString &what)
{
    throw vocab::Failure(QStringLiteral("line %1: %2").arg(line).arg(what));
}

} // namespace

std::optional<ListColumns> columnsOfWidth(qsizetype width)
{
    switch (width) {
    case 2:
        return ListColumns{2, -1, 0, 1, -1};
    case 3:
        return ListColumns{3, 0, 1, 2, -1};
    case 4:
        return ListColumns{4, 0, 1, 2, 3};
    default:
        return std::nullopt;
    }
}

bool looksLikeHeader(const QStringList &fields)
{
    if (fields.isEmpty() || fields.front().trimmed().isEmpty())
        return false;
    qsizetype named = 0;
    for (const QString &field : fields) {
        bool isNumber = false;
        (void)field.trimmed().toLongLong(&isNumber);
        if (isNumber)
            return false;
        named += columnNamed(field) ? 1 : 0;
    }
    return named >= 2;
}

ListColumns namedColumns(const QStringList &names, int lineNumber)
{
    ListColumns columns;
    columns.width = names.size();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].trimmed().isEmpty())
            failAt(lineNumber,
                   QStringLiteral("the header line leaves column %1 without a name; name it Npp, English, "
                                  "Russian or Transcription")
                       .arg(i + 1));
        const std::optional<Column> column = columnNamed(names[i]);
        if (!column)
            failAt(lineNumber,
                   QStringLiteral("the header line names a column '%1', which is none of Npp, English, "
                                  "Russian and Transcription; rename it or leave the column out")
                       .arg(names[i].trimmed()));
        qsizetype &place = placeOf(columns, *column);
        if (place >= 0)
            failAt(lineNumber,
                   QStringLiteral("the header line names the %1 column twice ('%2' and '%3')")
                       .arg(nameOf(*column), names[place].trimmed(), names[i].trimmed()));
        place = i;
    }
    for (const Column needed : {Column::English, Column::Russian}) {
        if (placeOf(columns, needed) < 0)
            failAt(lineNumber,
                   QStringLiteral("the header line names no %1 column; a word list needs an English and "
                                  "a Russian column")
                       .arg(nameOf(needed)));
    }
    return columns;
}

} // namespace vocab::words
