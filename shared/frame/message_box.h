// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plain message box of the programs' own messages, and the program title both kinds of box
// carry as caption.

#include <QString>

class QMessageBox;

namespace vocab::frame {

// Modal box without icon, one "OK" button, caption programTitle(), centred on the screen.
// Returns after OK. Once the end of the program has been requested it returns at once.
void showPlainMessage(const QString &text);

// Whether a message box showing TEXT (as shown: a full stop added is part of it) is open, on
// the screen or below a later one. Timers keep firing inside a box, so a handler may run again
// while its own box waits; the error box uses this so that one message never shows twice.
bool messageShowing(const QString &text);

// BOX's modal exec(), during which messageShowing(box.text()) holds. Returns exec()'s result.
int execShowing(QMessageBox &box);

// The title rule: the file name without its path ("/" or "\") and without everything from its
// first "." on, every letter after the first in lower case ("C:\KIT\VOCSTRIP.EXE" -> "Vocstrip").
QString programTitleFor(const QString &programFilePath);
// programTitleFor the running program's file.
QString programTitle();

} // namespace vocab::frame
