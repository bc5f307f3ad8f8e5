// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Telling a regular file from what only looks like one at its path: a named pipe, a device, a
// directory. Opening a named pipe that nobody writes waits for ever, and a device may never end,
// so the kit opens no file it reads before it knows the kind of what it opened.

#include <QFile>
#include <QString>

namespace vocab {

// What stands at PATH, in words ("a named pipe", "a device", "a directory"), when something is
// there that is not a regular file (a link counts as what it leads to); empty for a regular file
// or when nothing is there. Never waits.
QString irregularKindAt(const QString &path);

// Opens FILENAME into FILE for reading when it is a regular file. The open itself never waits
// (the kind is checked on what was opened, so a file swapped in between is caught too). False,
// with FILE closed, when nothing readable is there or it is not a regular file.
bool openRegularFile(QFile &file, const QString &fileName);

} // namespace vocab
