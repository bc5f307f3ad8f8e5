// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor_io.h"
#include "tests/reliability/actor_roles.h"
#include "tests/reliability/word_table.h"

#include "shared/core/failure.h"

namespace vocab::reliability {

int runLocker(const QStringList &args)
{
    if (args.size() != 2)
        throw vocab::Failure(QStringLiteral("locker DIR NPP"));
    vocab::store::Table table(QStringLiteral("Table1"));
    openWordTable(table, args[0]);
    goToNpp(table, args[1].toInt());
    table.edit();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("held"));
    say(QStringLiteral("locked"));
    for (QString command = readCommand(); !command.isEmpty(); command = readCommand()) {
        if (command == QLatin1String("post")) {
            table.post();
            say(QStringLiteral("posted"));
        }
    }
    return 0;
}

} // namespace vocab::reliability
