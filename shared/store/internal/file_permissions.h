// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who may read a copy of a table is what the table says: the umask of the program that happens
// to make the copy does not count.

#include <QString>

namespace vocab::store {

// Gives TO the permission bits of FROM; fails naming TO when it cannot.
void keepPermissions(const QString &from, const QString &to);

} // namespace vocab::store
