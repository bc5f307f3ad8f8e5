// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"
#include "shared/core/regular_file.h"

#include <QFile>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vocab::voctool {

// Gives the commands one shared text stream each for stdout and stderr, a test for a terminal, and
// one way to open an input by name or as "-". Each stream is made at its first use and then handed
// out by reference. openForReading() chooses the way to open and, on failure, has whyNotOpened()
// look at the path again for the reason.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool errorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

bool isStandardStream(const QString &fileName)
{
    return fileName == QLatin1String("-");
}

// Why FILENAME, which openRegularFile did not open, cannot be read.
QString whyNotOpened(const QString &fileName)
{
    // The kind is asked first because the probe below is a plain open, which would wait on a named
    // pipe that nobody writes.
    const QString kind = irregularKindAt(fileName);
    if (!kind.isEmpty())
        return QStringLiteral("it is %1, not a regular file").arg(kind);
    QFile probe(fileName);
    return probe.open(QIODevice::ReadOnly) ? QStringLiteral("it changed while it was opened") : probe.errorString();
}

void openForReading(QFile &file, const QString &fileName)
{
    const bool opened = isStandardStream(fileName) ? file.open(stdin, QIODevice::ReadOnly)
                                                   : openRegularFile(file, fileName);
    if (!opened)
        throw vocab::Failure(
            QStringLiteral("Cannot open file %1: %2")
                .arg(fileName, isStandardStream(fileName) ? file.errorString() : whyNotOpened(fileName)));
}

} // namespace vocab::voctool
