// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/testing/strip_rig.h"

namespace vocab::strip_tick::testing {

StripRig::StripRig()
{
    Table1.setDatabaseName(base.directory());
    Table1.setTableName(QStringLiteral("enru.db"));
}

} // namespace vocab::strip_tick::testing
