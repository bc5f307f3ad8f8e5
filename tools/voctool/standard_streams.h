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

// Opens FILE for reading FILENAME, or the standard input for "-". Fails with
// "Cannot open file NAME: why" when it cannot be opened.
void openForReading(QFile &file, const QString &fileName);

} // namespace vocab::voctool
