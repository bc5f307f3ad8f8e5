// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Running another program to its end, as a test of a command-line program or of a file other
// tools open needs it.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace vocab::test_support {

// What a program run to its end said and returned.
struct ProcessRun {
    int exitCode = -1;
    QString out; // standard output, read as UTF-8
    QString err; // standard error, read as UTF-8
};

struct RunOptions {
    QByteArray input = {};                               // the whole of its standard input
    std::optional<QProcessEnvironment> environment = {}; // none: this program's own
};

// Runs PROGRAM with ARGUMENTS until it ends. Fails the test when it does not end within two
// minutes or ends by a crash.
ProcessRun runProcess(const QString &program, const QStringList &arguments, const RunOptions &options = {});

} // namespace vocab::test_support
