// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the test programs talk to the test that started them: lines on the standard output, each
// flushed at once (so a line is out before the next step begins, even if the program is killed
// right after), and the standard input as the stop signal.

#include <QString>

namespace vocab::reliability {

// Writes LINE and a line end to the standard output and flushes it.
void say(const QString &line);

// Waits up to WAITMS milliseconds for the standard input to close (or to bring a line); true
// when it did, which tells the program to stop.
bool stopRequested(int waitMs);

// The next line of the standard input without its line end; empty at its end.
QString readCommand();

} // namespace vocab::reliability
