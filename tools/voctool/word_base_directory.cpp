// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/word_base_directory.h"

namespace vocab::voctool {

std::unique_ptr<vocab::store::WordBase> existingWordBase(const QString &name)
{
    std::unique_ptr<vocab::store::WordBase> base = vocab::store::openWordBase(name);
    base->requireWordTable();
    return base;
}

QString databaseNameOf(const QString &name)
{
    return vocab::store::openWordBase(name)->databaseName();
}

} // namespace vocab::voctool
