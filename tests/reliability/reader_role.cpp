// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor_io.h"
#include "tests/reliability/actor_roles.h"
#include "tests/reliability/word_table.h"

#include "shared/core/failure.h"

#include <random>

namespace vocab::reliability {

namespace {

// Reads both words of the current record; false when the record was deleted by another program
// after this one had counted it. The writers of these tests never leave a word blank, so that
// is the one way to "Invalid variant type conversion" here (see deleted_record_test.cpp, which
// fails until the store reads such a record); it is counted apart, every other failure ends
// the program.
bool readPair(vocab::store::Table &table)
{
    try {
        table.fieldText(QStringLiteral("Eword"));
        table.fieldText(QStringLiteral("Rword"));
        return true;
    } catch (const vocab::Failure &failure) {
        if (failure.message() != QLatin1String("Invalid variant type conversion"))
            throw;
        return false;
    }
}

} // namespace

int runReader(const QStringList &args)
{
    if (args.size() != 2)
        throw vocab::Failure(QStringLiteral("reader DIR INTERVAL_MS"));
    const int interval = args[1].toInt();
    vocab::store::Table table(QStringLiteral("Table1"));
    std::mt19937 random(std::random_device{}());
    qint64 ticks = 0;
    qint64 deletedUnderfoot = 0;
    while (!stopRequested(interval)) {
        openWordTable(table, args[0]);
        if (!table.eof()) {
            int count = 0;
            for (table.first(); !table.eof(); table.next())
                ++count;
            const int position = int(random() % unsigned(count));
            table.first();
            for (int i = 0; i < position; ++i)
                table.next();
            deletedUnderfoot += readPair(table) ? 0 : 1;
        }
        table.close();
        ++ticks;
    }
    say(QStringLiteral("ticks %1 deleted-underfoot %2").arg(ticks).arg(deletedUnderfoot));
    return 0;
}

} // namespace vocab::reliability
