// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load on a word base on a PostgreSQL server, bounded in time and count: STRIPS simulated
// strips, each a process of its own with its own connection, tick at the same time, back to
// back (open, count, draw, read the pair, close, as the strip does), while one editor posts a
// change five times a second. Prints the tick as the strips see it while they tick together,
// the server's processor time per tick (its processes' user and system time over the run,
// divided by the ticks), how many strips at a 10-second interval a server core and this
// machine's cores hold at that cost, and raw count(*) + OFFSET beside them. The base is the
// benchmarks' cached server base of WORDS records; its private server is started by the test
// server script and stopped at the end.
// Usage: server_load WORDS STRIPS SECONDS
// (and, as each strip's process starts it: server_load --strip ALIAS SECONDS)

#include "bench/bench_server.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using vocab::store::Table;

constexpr int kMaxStrips = 200;
constexpr int kMaxSeconds = 600;
constexpr int kMaxTicksPerStrip = 1000000;
constexpr int kPostEveryMs = 200;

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

// One strip's process: "ready" once connected and ticked once, then at "go" on its input it
// ticks for SECONDS, prints "ticks" and each tick's milliseconds on one line, and ends when its
// input closes, so that its connection (and the server's process for it) lasts until the run
// has read the server's processor time.
int runStrip(const QString &alias, int seconds)
{
    Table strip(QStringLiteral("Table1"));
    strip.setDatabaseName(alias);
    strip.setTableName(QStringLiteral("enru.DB"));
    strip.setReadOnly(true);
    std::mt19937 random(std::uint32_t(QCoreApplication::applicationPid()));
    tick(strip, random);
    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line) || line != "go")
        return 1;
    std::vector<double> ticks;
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < seconds * 1000 && int(ticks.size()) < kMaxTicksPerStrip) {
        QElapsedTimer one;
        one.start();
        tick(strip, random);
        ticks.push_back(milliseconds(one));
    }
    std::cout << "ticks";
    for (double t : ticks)
        std::cout << ' ' << t;
    std::cout << std::endl;
    while (std::getline(std::cin, line)) {}
    return 0;
}

// The strips' processes, started together and each waited for with a deadline.
class Strips {
public:
    Strips(vocab::bench::BenchServer &server, int count, int seconds)
    {
        for (int i = 0; i < count; ++i) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--strip"), server.defineAlias(), QString::number(seconds)});
            m_processes.push_back(std::move(process));
        }
        for (auto &process : m_processes) {
            if (readLine(*process, 60000) != "ready")
                throw vocab::Failure(QStringLiteral("A strip's process did not get ready"));
        }
    }
    ~Strips()
    {
        for (auto &process : m_processes) {
            process->closeWriteChannel();
            if (!process->waitForFinished(30000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
    Strips(const Strips &) = delete;
    Strips &operator=(const Strips &) = delete;

    void go()
    {
        // Written through at once: QProcess would otherwise hold the word until it next waits
        // on that process, and the strips would start one after another.
        for (auto &process : m_processes) {
            process->write("go\n");
            if (!process->waitForBytesWritten(10000))
                throw vocab::Failure(QStringLiteral("A strip's process did not take its start"));
        }
    }
    // Every tick's milliseconds once each strip has reported; EVERY_WHILE runs between waits.
    template <typename Work>
    std::vector<double> ticks(int deadlineMs, Work everyWhile)
    {
        std::vector<double> all;
        QElapsedTimer waited;
        waited.start();
        for (auto &process : m_processes) {
            while (!process->canReadLine()) {
                if (waited.elapsed() > deadlineMs)
                    throw vocab::Failure(QStringLiteral("A strip did not report its ticks in time"));
                everyWhile();
                process->waitForReadyRead(10);
            }
            const QList<QByteArray> fields = process->readLine().trimmed().split(' ');
            if (fields.value(0) != "ticks")
                throw vocab::Failure(QStringLiteral("A strip reported no ticks"));
            for (qsizetype i = 1; i < fields.size(); ++i)
                all.push_back(fields[i].toDouble());
        }
        return all;
    }

private:
    static QByteArray readLine(QProcess &process, int deadlineMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!process.canReadLine() && waited.elapsed() < deadlineMs)
            process.waitForReadyRead(100);
        return process.readLine().trimmed();
    }

    std::vector<std::unique_ptr<QProcess>> m_processes;
};

int runLoad(int words, int strips, int seconds)
{
    vocab::bench::BenchServer server(words);
    const vocab::store::pg::Connection admin(server.connectionString());
    const double rawCount = timed(admin, QStringLiteral("SELECT count(*) FROM enru"), {}, 20);
    const double rawOffset = timed(
        admin, QStringLiteral("SELECT * FROM enru ORDER BY \"Npp\" NULLS FIRST, id OFFSET $1 LIMIT 1"), {words / 2},
        20);

    Table editor(QStringLiteral("Table1"));
    editor.setDatabaseName(server.defineAlias());
    editor.setTableName(QStringLiteral("enru.DB"));
    editor.setIndexName(QStringLiteral("numpp"));
    editor.open();
    std::mt19937 random(2026);
    std::vector<double> posts;
    QElapsedTimer sincePost;
    sincePost.start();
    const auto post = [&] {
        if (sincePost.elapsed() < kPostEveryMs)
            return;
        sincePost.restart();
        QElapsedTimer one;
        one.start();
        editor.moveTo(std::int64_t(random() % std::uint64_t(words)));
        editor.setFieldText(QStringLiteral("Trans"), QStringLiteral("[r%1]").arg(posts.size()));
        editor.post();
        posts.push_back(milliseconds(one));
    };

    Strips running(server, strips, seconds);
    const double cpuBefore = server.cpuMilliseconds();
    QElapsedTimer run;
    run.start();
    running.go();
    std::vector<double> ticks = running.ticks((seconds + 60) * 1000, post);
    const double wallMs = milliseconds(run);
    const double serverMs = server.cpuMilliseconds() - cpuBefore;
    if (ticks.empty())
        throw vocab::Failure(QStringLiteral("The strips made no tick"));

    std::sort(ticks.begin(), ticks.end());
    const double mean = std::accumulate(ticks.begin(), ticks.end(), 0.0) / double(ticks.size());
    const double perTick = serverMs / double(ticks.size());
    const int cores = QThread::idealThreadCount();
    std::printf("words %d, strips %d ticking together for %.1f s: %zu ticks, %.0f a second\n", words, strips,
                wallMs / 1000, ticks.size(), double(ticks.size()) * 1000 / wallMs);
    std::printf("tick as a strip sees it: mean %.2f ms, median %.2f ms, p95 %.2f ms\n", mean, ticks[ticks.size() / 2],
                ticks[ticks.size() * 95 / 100]);
    std::printf("server processor time %.0f ms: %.3f ms a tick\n", serverMs, perTick);
    std::printf("strips at a 10 s interval: %.0f per server core, %.0f on this machine's %d cores\n", 10000.0 / perTick,
                10000.0 * cores / perTick, cores);
    std::printf("editor posts %zu: mean %.2f ms\n", posts.size(),
                posts.empty() ? 0.0 : std::accumulate(posts.begin(), posts.end(), 0.0) / double(posts.size()));
    std::printf("raw count(*) %.2f ms, raw OFFSET %d in numpp order %.2f ms (alone, one connection)\n", rawCount,
                words / 2, rawOffset);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        if (argc == 4 && std::string(argv[1]) == "--strip")
            return runStrip(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
        const int words = argc == 4 ? std::atoi(argv[1]) : 0;
        const int strips = argc == 4 ? std::atoi(argv[2]) : 0;
        const int seconds = argc == 4 ? std::atoi(argv[3]) : 0;
        if (words < 1 || strips < 1 || strips > kMaxStrips || seconds < 1 || seconds > kMaxSeconds) {
            std::fprintf(stderr, "usage: server_load WORDS STRIPS SECONDS (STRIPS 1..%d, SECONDS 1..%d)\n", kMaxStrips,
                         kMaxSeconds);
            return 2;
        }
        return runLoad(words, strips, seconds);
    } catch (const vocab::Failure &failure) {
        std::fprintf(stderr, "server_load: %s\n", qPrintable(failure.message()));
        return 1;
    }
}
