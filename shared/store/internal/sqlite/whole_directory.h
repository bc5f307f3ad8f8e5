// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A directory base made whole or not at all: its table files are made under a temporary name
// beside their place and moved in only once they are complete, so a failure, a full disk or a
// kill on the way never leaves a half-made base where the programs would open it.

#include <QString>

#include <functional>

namespace vocab::store {

// Runs BUILD on a new, empty staging folder beside TARGET (in its parent, made if missing; inside
// an existing TARGET when its parent cannot be written) and then moves what BUILD made into TARGET: the folder itself
// by one rename when TARGET is missing or empty, else its files one by one, the word table last (a base is there once
// its word table is), never over a file that appeared in TARGET meanwhile. On a failure the staging folder goes and
// TARGET is as it was. Staging folders that builders killed on the way left beside TARGET are removed first.
void buildWholeDirectory(const QString &target, const std::function<void(const QString &staging)> &build);

} // namespace vocab::store
