// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word base a command names: a directory, or an alias of a directory or of a server
// database, opened through the store's one face for both kinds.

#include "shared/store/word_base.h"

#include <QString>

#include <memory>

namespace vocab::voctool {

// The base NAME names, which must hold its word table: fails, saying how to make one, unless
// it does.
std::unique_ptr<vocab::store::WordBase> existingWordBase(const QString &name);

// The database name a table opens NAME by (see WordBase::databaseName).
QString databaseNameOf(const QString &name);

} // namespace vocab::voctool
