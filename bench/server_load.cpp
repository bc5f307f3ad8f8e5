// Load on a word base on a PostgreSQL server over loopback, bounded in time and count: STRIPS
// simulated strips, each a connection of its own, tick back to back (open, count, draw, read
// the pair, close, as the strip does) while one editor posts a change every tenth round. Prints
// the cost of a tick, of raw count(*) + OFFSET beside it, of a post, and how many strips at a
// 10-second interval one server core holds at that cost. The server is a private one, started
// by the test server script (VOCAB_PG_SCRIPT) and stopped at the end.
// Usage: server_load WORDS STRIPS SECONDS

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/pg_test_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

using vocab::store::Table;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Mean of N runs of one statement, in milliseconds.
double timed(const vocab::store::pg::Connection &connection, const QString &sql, const QVariantList &params, int n)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        connection.exec(QStringLiteral("measure"), sql, params);
    return milliseconds(timer) / n;
}

void tick(Table &strip, std::mt19937 &random)
{
    strip.open();
    strip.setIndexName(QStringLiteral("numpp"));
    const std::int64_t count = strip.recordCount();
    strip.moveTo(std::int64_t(random() % std::uint64_t(count)));
    strip.fieldText(QStringLiteral("Eword"));
    strip.fieldText(QStringLiteral("Rword"));
    strip.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: server_load WORDS STRIPS SECONDS\n");
        return 2;
    }
    const int words = std::atoi(argv[1]);
    const int strips = std::atoi(argv[2]);
    const int seconds = std::atoi(argv[3]);
    vocab::store::testing::OwnServer server;
    const vocab::store::pg::Connection admin(server.connectionString());
    vocab::store::pg::createServerWordTable(admin);
    QElapsedTimer fill;
    fill.start();
    admin.exec(QStringLiteral("fill"),
               QStringLiteral("INSERT INTO enru (\"Npp\", \"Eword\", \"Rword\", \"Trans\") SELECT i, 'word' || i,"
                              " 'слово' || i, '[w' || i || ']' FROM generate_series(1, $1::int) AS i"),
               {words});
    admin.exec(QStringLiteral("analyze"), QStringLiteral("VACUUM ANALYZE enru"));
    std::printf("words %d, filled and analysed in %.1f s\n", words, milliseconds(fill) / 1000);

    const double rawCount = timed(admin, QStringLiteral("SELECT count(*) FROM enru"), {}, 20);
    const double rawOffset = timed(admin,
                                   QStringLiteral("SELECT * FROM enru ORDER BY \"Npp\" NULLS FIRST, id OFFSET $1 LIMIT 1"),
                                   {words / 2}, 20);

    std::vector<std::unique_ptr<Table>> tables;
    for (int i = 0; i < strips; ++i) {
        auto table = std::make_unique<Table>(QStringLiteral("Table1"));
        table->setDatabaseName(vocab::store::testing::defineAlias(server.uri()));  // a connection each
        table->setTableName(QStringLiteral("enru.DB"));
        table->setReadOnly(true);
        tables.push_back(std::move(table));
    }
    Table editor(QStringLiteral("Table1"));
    editor.setDatabaseName(vocab::store::testing::defineAlias(server.uri()));
    editor.setTableName(QStringLiteral("enru.DB"));
    editor.setIndexName(QStringLiteral("numpp"));
    editor.open();

    std::mt19937 random(2026);
    std::vector<double> ticks;
    std::vector<double> posts;
    QElapsedTimer run;
    run.start();
    for (int round = 0; run.elapsed() < seconds * 1000 && round < 100000; ++round) {
        for (auto &strip : tables) {
            QElapsedTimer one;
            one.start();
            tick(*strip, random);
            ticks.push_back(milliseconds(one));
        }
        if (round % 10 == 0) {
            QElapsedTimer one;
            one.start();
            editor.moveTo(std::int64_t(random() % std::uint64_t(words)));
            editor.setFieldText(QStringLiteral("Trans"), QStringLiteral("[r%1]").arg(round));
            editor.post();
            posts.push_back(milliseconds(one));
        }
    }
    std::sort(ticks.begin(), ticks.end());
    double total = 0;
    for (double t : ticks)
        total += t;
    const double mean = total / double(ticks.size());
    double postTotal = 0;
    for (double p : posts)
        postTotal += p;
    std::printf("strips %d, ticks %zu in %.1f s: mean %.2f ms, median %.2f ms, p95 %.2f ms\n", strips, ticks.size(),
                double(run.elapsed()) / 1000, mean, ticks[ticks.size() / 2], ticks[ticks.size() * 95 / 100]);
    std::printf("editor posts %zu: mean %.2f ms\n", posts.size(), postTotal / double(posts.size()));
    std::printf("raw count(*) %.2f ms, raw OFFSET %d in numpp order %.2f ms\n", rawCount, words / 2, rawOffset);
    std::printf("strips at a 10 s interval per server core at this cost: %.0f\n", 10000.0 / mean);
    return 0;
}
