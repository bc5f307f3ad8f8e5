// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The load of a school on its servers, bounded in count and time: STRIPS strips, each a thread
// with its own connection through PgBouncer to a streaming replica, tick every 10 seconds with
// the store's own code (open, count by the strips' walk, the no-repeat draw, the pair read,
// close), while EDITORS editors post a change every two to four seconds to the primary, for
// SECONDS, on a base of WORDS words. Prints ticks a second, the tick as a strip sees it (p50,
// p99), the servers' processor time per tick (their processes in /proc), the server sessions
// held on the replica (at most the pool's size) and on the primary, the editors' post p99 and
// the errors. With --failover the primary is stopped at FAILOVER_AT seconds and the replica
// promoted ten seconds later: then the ticks lost, the posts refused meanwhile and the posts
// lost (a change acknowledged or kept pending that the new primary does not hold at the end).
// Every server is the benchmark's own (the school test fixture's), on Unix sockets only.
// Usage: school_load [--words W] [--strips N] [--editors N] [--seconds S] [--pool MODE]
//                    [--failover [--failover-at S]]
//   --pool transaction|session|direct: the strips through PgBouncer in that mode, or straight
//   to the replica (the other two need no pool, and session mode one server session a strip).

#include "bench/school_programs.h"
#include "bench/school_servers.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/table.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

using vocab::Failure;
using vocab::bench::EditorOutcome;
using vocab::bench::msBetween;
using vocab::bench::SchoolServers;
using vocab::bench::StripOutcome;
using vocab::store::Table;
using Clock = vocab::bench::SchoolClock;

constexpr int kMaxStrips = 3000;
constexpr int kMaxEditors = 200;
constexpr int kMaxSeconds = 600;
constexpr int kPoolSize = 20;
// PgBouncer's client connections: every strip and editor, with room to spare.
constexpr int kMaxClients = 4000;

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// The most server sessions of one kind of program (by its application name) seen on a server.
class SessionCount {
public:
    SessionCount(const QString &connection, const QString &program)
        : m_connection(connection)
        , m_program(program)
    {
    }
    void sample()
    {
        try {
            if (!m_link || !m_link->isAlive())
                m_link.emplace(m_connection);
            const int now = int(
                m_link
                    ->exec(QStringLiteral("Cannot count the sessions"),
                           QStringLiteral("SELECT count(*) FROM pg_stat_activity"
                                          " WHERE backend_type = 'client backend' AND application_name = $1"),
                           {m_program})
                    .integer(0, 0));
            m_most = std::max(m_most, now);
        } catch (const Failure &) {
            m_link.reset(); // the server is away (the primary stopped)
        }
    }
    int most() const { return m_most; }

private:
    QString m_connection;
    QString m_program;
    std::optional<vocab::store::pg::Connection> m_link;
    int m_most = 0;
};

struct Options {
    int words = 10000;
    int strips = 1000;
    int editors = 30;
    int seconds = 60;
    SchoolServers::StripRoute route = SchoolServers::StripRoute::Transaction;
    QString routeName = QStringLiteral("transaction");
    bool failover = false;
    int failoverAt = 30;
};

// Each program gets its own alias, as each program of a school connects on its own.
void defineAliases(const QString &file, const SchoolServers &servers, const Options &options)
{
    QSettings aliases(file, QSettings::IniFormat);
    for (int i = 0; i < options.strips; ++i)
        aliases.setValue(QStringLiteral("aliases/strip%1").arg(i), servers.stripUri());
    for (int i = 0; i < options.editors; ++i)
        aliases.setValue(QStringLiteral("aliases/editor%1").arg(i), servers.editorUri());
    aliases.sync();
}

std::unique_ptr<Table> boundTable(const QString &alias, bool readOnly)
{
    auto table = std::make_unique<Table>(QStringLiteral("Table1"));
    table->setDatabaseName(alias);
    table->setTableName(QStringLiteral("enru.db"));
    table->setIndexName(QStringLiteral("numpp"));
    table->setReadOnly(readOnly);
    return table;
}

// Every program connects here, on this thread, before the run: the store's session is a
// program's one user-interface thread's, and the run's threads only look it up.
struct Programs {
    std::vector<std::unique_ptr<Table>> strips, editors;
    explicit Programs(const Options &options)
    {
        for (int i = 0; i < options.strips; ++i) {
            strips.push_back(boundTable(QStringLiteral("strip%1").arg(i), false));
            strips.back()->open();
            strips.back()->close();
        }
        for (int i = 0; i < options.editors; ++i) {
            editors.push_back(boundTable(QStringLiteral("editor%1").arg(i), false));
            editors.back()->open();
        }
    }
};

// What the run measured.
struct Figures {
    double runMs = 0, primaryMs = 0, replicaMs = 0, poolMs = 0;
    int stripSessions = 0, editorSessions = 0, promotedEditorSessions = 0;
    std::vector<StripOutcome> strips;
    std::vector<EditorOutcome> editors;
};

// The programs' threads from a second from now for the run's seconds, while this thread stops
// the primary and promotes the replica when asked and counts the sessions once a second.
Figures runSchool(const Options &options, SchoolServers &servers, Programs &programs)
{
    Figures figures;
    figures.strips.resize(size_t(options.strips));
    figures.editors.resize(size_t(options.editors));
    SessionCount stripSessions(servers.replicaConnection(), QStringLiteral("vocstrip"));
    SessionCount editorSessions(servers.primaryConnection(), QStringLiteral("vocedit"));
    SessionCount promotedEditorSessions(servers.replicaConnection(), QStringLiteral("vocedit"));
    const double primaryBefore = servers.primaryCpuMilliseconds();
    const double replicaBefore = servers.replicaCpuMilliseconds();
    const double poolBefore = servers.poolCpuMilliseconds();
    const Clock::time_point start = Clock::now() + std::chrono::seconds(1);
    std::vector<std::thread> threads;
    std::mt19937 offsets(7);
    std::uniform_int_distribution<int> offset(0,
                                              int(std::chrono::milliseconds(vocab::bench::kStripInterval).count()) - 1);
    for (int i = 0; i < options.strips; ++i)
        threads.emplace_back(vocab::bench::runStrip, std::ref(*programs.strips[size_t(i)]), start,
                             std::chrono::milliseconds(offset(offsets)), options.seconds,
                             std::ref(figures.strips[size_t(i)]));
    for (int i = 0; i < options.editors; ++i)
        threads.emplace_back(vocab::bench::runEditor, std::ref(*programs.editors[size_t(i)]), i, options.editors,
                             options.words, start, options.seconds, std::ref(figures.editors[size_t(i)]));

    bool stopped = false, promoted = false;
    const Clock::time_point end = start + std::chrono::seconds(options.seconds);
    for (Clock::time_point due = start; due < end; due += std::chrono::seconds(1)) {
        std::this_thread::sleep_until(due);
        const double at = msBetween(start, Clock::now()) / 1000;
        if (options.failover && !stopped && at >= options.failoverAt) {
            servers.stopPrimary();
            stopped = true;
            std::printf("%.1f s: primary stopped\n", msBetween(start, Clock::now()) / 1000);
        }
        if (options.failover && !promoted && at >= options.failoverAt + 10) {
            const Clock::time_point asked = Clock::now();
            servers.promoteReplica();
            promoted = true;
            std::printf("%.1f s: replica promoted (pg_ctl promote took %.1f s)\n",
                        msBetween(start, Clock::now()) / 1000, msBetween(asked, Clock::now()) / 1000);
        }
        stripSessions.sample();
        editorSessions.sample();
        promotedEditorSessions.sample();
    }
    std::this_thread::sleep_until(end);
    figures.runMs = msBetween(start, Clock::now());
    figures.primaryMs = servers.primaryCpuMilliseconds() - primaryBefore;
    figures.replicaMs = servers.replicaCpuMilliseconds() - replicaBefore;
    figures.poolMs = servers.poolCpuMilliseconds() - poolBefore;
    figures.stripSessions = stripSessions.most();
    figures.editorSessions = editorSessions.most();
    figures.promotedEditorSessions = promotedEditorSessions.most();
    for (std::thread &thread : threads)
        thread.join();
    return figures;
}

// How many of the changes the editors were told were written CONNECTION's server does not hold.
int changesNotHeld(const vocab::store::pg::Connection &connection, const std::vector<EditorOutcome> &editors)
{
    const vocab::store::pg::Result stored = connection.exec(
        QStringLiteral("Cannot read the changes"),
        QStringLiteral("SELECT \"Npp\", \"Trans\" FROM enru WHERE \"Trans\" LIKE '[e%'"));
    std::map<int, QString> held;
    for (int r = 0; r < stored.rowCount(); ++r)
        held[int(stored.integer(r, 0))] = stored.text(r, 1);
    int missing = 0;
    for (const EditorOutcome &editor : editors) {
        for (const auto &[npp, value] : editor.written)
            missing += held[npp] == value ? 0 : 1;
    }
    return missing;
}

// " (from FIRST s to LAST s: FAILURE)" for failures at AT, or nothing.
void printSpan(const std::vector<double> &at, const QString &failure)
{
    if (!at.empty())
        std::printf(" (from %.1f s to %.1f s: %s)", *std::min_element(at.begin(), at.end()),
                    *std::max_element(at.begin(), at.end()), qPrintable(failure));
}

// Prints the figures; true when the run had no error (with a failover: no tick or post lost).
bool report(const Options &options, const Figures &figures, int notHeld)
{
    std::vector<double> ticks, failedTicks, posts, refused;
    QString tickFailure, postFailure;
    int dropped = 0, pendingAtEnd = 0;
    for (const StripOutcome &o : figures.strips) {
        ticks.insert(ticks.end(), o.tickMs.begin(), o.tickMs.end());
        failedTicks.insert(failedTicks.end(), o.failedAtS.begin(), o.failedAtS.end());
        tickFailure = tickFailure.isEmpty() ? o.firstFailure : tickFailure;
    }
    for (const EditorOutcome &o : figures.editors) {
        posts.insert(posts.end(), o.postMs.begin(), o.postMs.end());
        refused.insert(refused.end(), o.refusedAtS.begin(), o.refusedAtS.end());
        dropped += o.dropped;
        pendingAtEnd += o.pendingValue.isEmpty() ? 0 : 1;
        postFailure = postFailure.isEmpty() ? o.firstFailure : postFailure;
    }
    const double perTick = 1.0 / double(std::max<size_t>(ticks.size(), 1));
    const QString route = options.route == SchoolServers::StripRoute::Direct
        ? QStringLiteral("straight to the replica")
        : QStringLiteral("through PgBouncer in %1 mode, pool %2").arg(options.routeName).arg(kPoolSize);
    std::printf("school: %d words, %d strips (every 10 s, %s), %d editors, %.1f s%s\n", options.words, options.strips,
                qPrintable(route), options.editors, figures.runMs / 1000, options.failover ? ", primary lost" : "");
    std::printf("ticks %zu, %.1f a second; tick as a strip sees it: p50 %.2f ms, p99 %.2f ms\n", ticks.size(),
                double(ticks.size()) * 1000 / figures.runMs, percentile(ticks, 0.5), percentile(ticks, 0.99));
    std::printf("server processor time per tick: primary %.3f ms, replica %.3f ms, PgBouncer %.3f ms\n",
                figures.primaryMs * perTick, figures.replicaMs * perTick, figures.poolMs * perTick);
    std::printf("server sessions held at most: the strips' on the replica %d (pool %d), the editors' %d",
                figures.stripSessions, kPoolSize, figures.editorSessions);
    if (options.failover)
        std::printf(" (%d on the promoted replica)", figures.promotedEditorSessions);
    std::printf("\neditors' posts %zu: p50 %.2f ms, p99 %.2f ms\n", posts.size(), percentile(posts, 0.5),
                percentile(posts, 0.99));
    std::printf("ticks failed %zu", failedTicks.size());
    printSpan(failedTicks, tickFailure);
    std::printf("\neditors' actions refused (a change kept pending) %zu", refused.size());
    printSpan(refused, postFailure);
    const int lost = notHeld + dropped + pendingAtEnd;
    std::printf("\nposts lost %d (acknowledged but not held %d, dropped %d, still pending %d)\n", lost, notHeld,
                dropped, pendingAtEnd);
    // Outside a failover every failure is an error; with one, only a tick lost or a post lost.
    const bool clean = failedTicks.empty() && lost == 0 && (options.failover || refused.empty());
    std::printf("errors %s\n", clean ? "0" : "(see above)");
    return clean;
}

int run(const Options &options)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure(QStringLiteral("Cannot make a scratch directory"));
    SchoolServers servers(options.words, options.route, kPoolSize, kMaxClients);
    const QString aliasFile = scratch.filePath(QStringLiteral("aliases.ini"));
    qputenv("VOCAB_ALIASES", aliasFile.toUtf8());
    defineAliases(aliasFile, servers, options);
    Programs programs(options);
    const Figures figures = runSchool(options, servers, programs);
    // The primary of the end: the promoted replica after a failover.
    const vocab::store::pg::Connection check(options.failover ? servers.replicaConnection()
                                                              : servers.primaryConnection());
    return report(options, figures, changesNotHeld(check, figures.editors)) ? 0 : 1;
}

// Each strip holds a socket to the pool: far more than the default 1,024 open files.
void raiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

Options parse(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The load of a school on its servers."));
    parser.addHelpOption();
    const QCommandLineOption words(QStringLiteral("words"), QStringLiteral("Words in the base."), QStringLiteral("W"),
                                   QStringLiteral("10000"));
    const QCommandLineOption strips(QStringLiteral("strips"), QStringLiteral("Strips (threads)."), QStringLiteral("N"),
                                    QStringLiteral("1000"));
    const QCommandLineOption editors(QStringLiteral("editors"), QStringLiteral("Editors (threads)."),
                                     QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Length of the run."),
                                     QStringLiteral("S"), QStringLiteral("60"));
    const QCommandLineOption pool(QStringLiteral("pool"), QStringLiteral("transaction, session or direct."),
                                  QStringLiteral("MODE"), QStringLiteral("transaction"));
    const QCommandLineOption failover(QStringLiteral("failover"),
                                      QStringLiteral("Stop the primary and promote the replica."));
    const QCommandLineOption failoverAt(QStringLiteral("failover-at"), QStringLiteral("When the primary stops."),
                                        QStringLiteral("S"), QStringLiteral("30"));
    parser.addOptions({words, strips, editors, seconds, pool, failover, failoverAt});
    parser.process(app);
    Options options;
    options.words = parser.value(words).toInt();
    options.strips = parser.value(strips).toInt();
    options.editors = parser.value(editors).toInt();
    options.seconds = parser.value(seconds).toInt();
    options.routeName = parser.value(pool);
    options.failover = parser.isSet(failover);
    options.failoverAt = parser.value(failoverAt).toInt();
    if (options.routeName == u"session")
        options.route = SchoolServers::StripRoute::Session;
    else if (options.routeName == u"direct")
        options.route = SchoolServers::StripRoute::Direct;
    else if (options.routeName != u"transaction")
        throw Failure(QStringLiteral("--pool takes transaction, session or direct, not %1").arg(options.routeName));
    if (options.words < options.editors || options.strips < 1 || options.strips > kMaxStrips || options.editors < 1
        || options.editors > kMaxEditors || options.seconds < 1 || options.seconds > kMaxSeconds
        || (options.failover && (options.failoverAt < 1 || options.failoverAt + 10 >= options.seconds)))
        throw Failure(QStringLiteral("out of bounds: strips 1..%1, editors 1..%2 (at most the words), seconds 1..%3, "
                                     "the promotion (failover-at + 10) within the run")
                          .arg(kMaxStrips)
                          .arg(kMaxEditors)
                          .arg(kMaxSeconds));
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        raiseOpenFileLimit();
        return run(parse(app));
    } catch (const std::exception &failure) { // the kit's and the school fixture's
        std::fprintf(stderr, "school_load: %s\n", failure.what());
        return 1;
    }
}
