#pragma once
// How GoogleTest prints the Qt values the flash strip's tests compare: as readable text
// instead of the bytes of each character. Every test file of this binary includes it: the
// printers act through template instances, and one file without them would give the whole
// binary the byte-wise printer.

#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *out)
{
    if (value.isValid())
        PrintTo(value.toString(), out);
    else
        *out << "(no value)";
}
