// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor_io.h"
#include "tests/reliability/actor_roles.h"

#include "shared/core/failure.h"
#include "shared/store/table.h"

#include <QDir>

namespace vocab::reliability {

int runToggler(const QStringList &args)
{
    if (args.size() != 2)
        throw vocab::Failure(QStringLiteral("toggler DIR INTERVAL_MS"));
    const int interval = args[1].toInt();
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(QDir(args[0]).absolutePath());
    table.setTableName(QStringLiteral("blum.db"));
    qint64 toggles = 0;
    QString written;
    while (!stopRequested(interval)) {
        table.open();
        const bool on = table.fieldValue(QStringLiteral("Bl")).toString() == QLatin1String("Y");
        written = on ? QStringLiteral("N") : QStringLiteral("Y");
        table.first();
        table.edit();
        table.setFieldText(QStringLiteral("Bl"), written);
        table.post();
        table.close();
        ++toggles;
    }
    say(QStringLiteral("toggles %1 last %2").arg(toggles).arg(written));
    return 0;
}

} // namespace vocab::reliability
