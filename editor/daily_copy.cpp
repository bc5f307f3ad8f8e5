// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/daily_copy.h"

#include "shared/store/table.h"
#include "shared/store/word_base.h"

#include <QDateTime>

namespace vocab::vocedit {

void keepDailyCopy(const vocab::store::Table &table)
{
    vocab::store::openWordBase(table.databaseName())->keepDailyCopy(QDateTime::currentDateTime());
}

} // namespace vocab::vocedit
