// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole-number reading: how the kit reads the numbers a user types (an interval, a delay) and
// the previous index kept in a hidden edit box.

#include <QString>
#include <QtGlobal>

namespace vocab {

// Reads TEXT as a signed 32-bit whole number. Leading blanks are skipped; then comes either an
// optional "+" or "-" and one or more decimal digits, or a hexadecimal number after "$", "x",
// "X", "0x" or "0X" with one or more hexadecimal digits of either case whose value fits in 32
// bits, taken as a 32-bit pattern ("$FFFFFFFF" is -1). Nothing may follow, not even a blank.
// Anything else, a decimal value outside the 32-bit range and the empty text throw
// Failure("'" + text + "' is not a valid integer value").
qint32 strToInt(const QString &text);

} // namespace vocab
