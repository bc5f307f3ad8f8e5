// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Making the files a test case needs in the current directory: given bytes, a link to a device,
// a named pipe, a directory, or a large file that is all holes and so costs no disk.

#include <QByteArray>
#include <QString>

#include <functional>

namespace vocab::reliability {

// Makes the file FILENAME (relative to the current directory) as a case wants it.
using FileMaker = std::function<void(const QString &fileName)>;

FileMaker contentOf(const QByteArray &content);
// A symbolic link to TARGET, such as "/dev/zero".
FileMaker linkTo(const QString &target);
// SIZE zero bytes, stored as a hole.
FileMaker holeOf(qint64 size);
// A named pipe that nobody writes: opening it for reading the usual way waits for ever.
FileMaker namedPipe();
// A directory.
FileMaker folder();
// No file at all.
FileMaker nothing();

} // namespace vocab::reliability
