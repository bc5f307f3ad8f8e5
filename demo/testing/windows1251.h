// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: strict Windows-1251 conversion through iconv, which refuses the one byte (0x98)
// that the code page leaves undefined and every character it cannot hold.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vocab::demo::testing {

// The text of BYTES read as Windows-1251, or nullopt with *BADOFFSET set to the first byte
// that has no character.
std::optional<QString> decodeWindows1251(const QByteArray &bytes, qsizetype *badOffset);

// Whether every character of TEXT exists in Windows-1251.
bool fitsWindows1251(const QString &text);

} // namespace vocab::demo::testing
