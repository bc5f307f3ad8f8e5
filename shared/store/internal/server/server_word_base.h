// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The server base behind WordBase: the tables enru and blum of the server database an alias
// names, worked on through the session's connection to it, each change in one transaction.

#include "shared/store/word_base.h"

#include <memory>

namespace vocab::store::pg {

// The base of the server database that the alias ALIAS names.
std::unique_ptr<WordBase> openServerBase(const QString &alias);

} // namespace vocab::store::pg
