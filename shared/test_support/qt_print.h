// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How GoogleTest prints the Qt text the tests compare: readable instead of the bytes of
// each character. Every test file of a binary includes it, since the printers act through
// template instances and one file without them would give the whole binary the byte printer.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
