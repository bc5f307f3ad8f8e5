#include "actor_io.h"
#include "actor_roles.h"
#include "word_table.h"

#include "core/failure.h"

#include <random>

namespace reliability {

int runReader(const QStringList &args)
{
    if (args.size() != 2)
        throw vocab::Failure(QStringLiteral("reader DIR INTERVAL_MS"));
    const int interval = args[1].toInt();
    vocab::store::Table table(QStringLiteral("Table1"));
    std::mt19937 random(std::random_device{}());
    qint64 ticks = 0;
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
            table.fieldText(QStringLiteral("Eword"));
            table.fieldText(QStringLiteral("Rword"));
        }
        table.close();
        ++ticks;
    }
    say(QStringLiteral("ticks %1").arg(ticks));
    return 0;
}

} // namespace reliability
