// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor_io.h"
#include "tests/reliability/actor_roles.h"

#include "shared/core/failure.h"
#include "shared/store/table.h"

#include <QDir>

#include <unistd.h>

namespace vocab::reliability {

namespace {

// The user and group "nobody" of Debian-like systems.
constexpr uid_t kNobody = 65534;

void becomeNobody()
{
    if (::getuid() != 0)
        return;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        throw vocab::Failure(QStringLiteral("cannot become the user nobody"));
}

} // namespace

int runOpener(const QStringList &given)
{
    QStringList args = given;
    if (args.value(0) == QLatin1String("--as-nobody")) {
        becomeNobody();
        args.removeFirst();
    }
    if (args.size() < 4)
        throw vocab::Failure(QStringLiteral("opener [--as-nobody] DIR TABLE INDEX|- FIELD..."));
    vocab::store::Table table(QStringLiteral("Table1"));
    table.setDatabaseName(QDir(args[0]).absolutePath());
    table.setTableName(args[1]);
    if (args[2] != QLatin1String("-"))
        table.setIndexName(args[2]);
    table.open();
    const QStringList fields = args.mid(3);
    for (const QString &field : fields)
        table.fieldText(field);
    table.edit();
    table.setFieldText(fields.last(), QStringLiteral("word"));
    table.cancel();
    say(QStringLiteral("ok"));
    return 0;
}

} // namespace vocab::reliability
