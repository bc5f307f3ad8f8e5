// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// editor_peer: a second program on the editor's word table, for the editor's two-process tests.
//   editor_peer read DIR POSITION   reads Eword of the record at POSITION in "numpp" order the
//                                   way a strip does (open, walk, read, close) and prints it
//   editor_peer edit DIR POSITION   begins a change of that record and prints "editing", then
//                                   holds it until a line (or the end) comes on its input
//   editor_peer delete DIR POSITION deletes that record and prints "deleted"
//   editor_peer renumber DIR POSITION NPP
//                                   gives that record the number NPP and prints "renumbered"
// A failure prints the store's message and ends with status 1.

#include "shared/core/failure.h"
#include "shared/store/table.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (args.size() != 4 && !(args.size() == 5 && args[1] == QLatin1String("renumber"))) {
        out << "usage: editor_peer read|edit|delete DIR POSITION, editor_peer renumber DIR POSITION NPP\n";
        return 2;
    }
    vocab::store::Table table(QStringLiteral("Table1"));
    try {
        table.setDatabaseName(args[2]);
        table.setTableName(QStringLiteral("enru.db"));
        table.setIndexName(QStringLiteral("numpp"));
        table.open();
        table.first();
        for (int i = 0; i < args[3].toInt(); ++i)
            table.next();
        if (args[1] == QLatin1String("read")) {
            out << table.fieldText(QStringLiteral("Eword")) << '\n';
            table.close();
            return 0;
        }
        if (args[1] == QLatin1String("delete")) {
            table.remove();
            out << "deleted\n";
            return 0;
        }
        if (args[1] == QLatin1String("renumber")) {
            table.setFieldText(QStringLiteral("Npp"), args[4]);
            table.post();
            out << "renumbered\n";
            return 0;
        }
        table.edit();
        out << "editing\n";
        out.flush();
        QTextStream(stdin).readLine();
        table.cancel();
        return 0;
    } catch (const vocab::Failure &failure) {
        out << failure.message() << '\n';
        return 1;
    }
}
