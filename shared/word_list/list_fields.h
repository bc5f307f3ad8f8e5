// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fields of one record of a word list, read as Anki and Python's csv module read them: a
// field that starts with a double quote runs to the closing quote and may hold the separator,
// line breaks and doubled quotes ("" for one). A field whose closing quote is followed by more
// text on its line ("Hamlet" play) is text as it stands, as lists written before quoting was
// read hold it. Comma- and semicolon-separated fields are trimmed of the blanks around them;
// tab-separated ones stand as they are.

#include "shared/word_list/list_lines.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace vocab::words {

// The fields of the record that starts with LINE, the line LINES returned last. While a quoted
// field is open at a line's end, the field goes on with the next line of LINES. Fails, naming
// the record's first line, when the list ends inside a quoted field or the record grows past
// MAXCHARACTERS.
QStringList splitRecord(const QString &line, QChar separator, ListLines &lines, qsizetype maxCharacters);

} // namespace vocab::words
