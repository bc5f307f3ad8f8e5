// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening a file for reading with writers shut out while it is read, the way the kit reads every
// file it takes from the user (locator file, help text, pictures).

#include <QFile>
#include <QString>

namespace vocab {

// Opens FILENAME into FILE for reading so that nobody writes it while FILE stays open: a
// deny-write share mode on Windows; elsewhere an open file description read lock over the whole
// file, which fails while another process holds a write lock and goes away with the file.
// Only a regular file is opened, without waiting (openRegularFile): a named pipe or a device at
// the name is refused. False when the file cannot be opened so.
bool openDenyingWriters(QFile &file, const QString &fileName);

} // namespace vocab
