// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs' command line. Their one option of their own is for the desktop menu: --user-kit
// starts a program in the per-user working directory, laid out from the installed data on first
// use; started without it, a program works in its current directory as ever. The options Qt's
// application object takes for itself (-platform NAME, -style NAME, -geometry WxH+X+Y, ...) are
// left to it; anything else is refused, so that a mistyped option never starts a program that
// silently ignores it.

#include <QString>
#include <QStringList>

#include <optional>

namespace vocab::frame {

// What the command line asks of a program.
struct StartOptions {
    bool userKit = false;
    // Set when the program is to end at once with this status: 0 after --help, 2 after a wrong
    // command line.
    std::optional<int> exitCode;
    // What to tell the user before that end: the help (for standard output) after --help, the
    // fault and the usage line (for standard error) after a wrong command line.
    QString message;
};

// Reads ARGUMENTS, the program's path first. Needs no application object, so that --help works
// where no display is.
StartOptions parseStartOptions(const QStringList &arguments);

// parseStartOptions of the process's own command line, with its message printed.
StartOptions readStartOptions(int argc, char **argv);

// Acts on OPTIONS once the QApplication exists: with --user-kit makes the per-user working
// directory when it is missing and makes it the current directory. Returns 1 when that directory
// cannot be made or entered (the error box has said why), else nothing.
std::optional<int> applyStartOptions(const StartOptions &options);

} // namespace vocab::frame
