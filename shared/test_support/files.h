// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading and writing a whole file in a test.

#include <QByteArray>
#include <QString>

namespace vocab::test_support {

// The whole content of the file at PATH; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Makes CONTENT the whole content of the file at PATH; fails the test when it cannot.
void writeFile(const QString &path, const QByteArray &content);

} // namespace vocab::test_support
