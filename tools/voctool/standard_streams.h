// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// voctool's standard streams, and "-" as the name of the standard input or output, as
// command-line tools take it.

#include <QFile>
#include <QString>
#include <QTextStream>

namespace vocab::voctool {

// What a command reports (stdout) and its errors and progress (stderr), both UTF-8.
QTextStream &out();
QTextStream &err();

// True when the standard error is a terminal, where progress is worth showing.
bool errorIsTerminal();

// True for "-", the name that stands for the standard input or output.
bool isStandardStream(const QString &fileName);

// Opens FILENAME into FILE for reading, or the standard input for "-". Fails with
// "Cannot open file NAME: why" when it cannot be opened; a named file must be a regular file (a
// named pipe that nobody writes would keep the open waiting for ever).
void openForReading(QFile &file, const QString &fileName);

} // namespace vocab::voctool
