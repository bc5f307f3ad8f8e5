// The programs as processes of their own with real windows on the X server that DISPLAY names
// (scripts/bench starts Xvfb with openbox), each run under the FirstPaintProbe in a working
// directory whose alias.dat names a word base, beside the empty Qt widget program (and the same
// with one label, to tell what text alone costs):
// - start-up on 10,000 records: from the process's start to the end of its window's first
//   paint, and the peak memory then;
// - idle on 10,000 records, on the offscreen platform: the wake-ups of each process over a
//   stretch of serving events after its first paint (all programs side by side), told apart
//   into its own timers', its text cursor's and others;
// - the running strips' tick on 10,000 to 10,000,000 records: the median time a tick of their
//   Timer1, at a 1 s interval, takes from the delivery of its timer event to the handler's
//   return, beside raw SQLite doing the least a tick needs on the same base in the same run,
//   both back to back and a tick at a time at the same interval.
// VOCAB_IDLE_SECONDS sets the stretch (30 s by default; 5 s when CI is set).

#include "bench/bench_bases.h"
#include "bench/raw_tick.h"
#include "bench/run_benchmarks.h"
#include "bench/run_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr int kStartupWaitMs = 60000;
constexpr int kStartsPerRepetition = 3;
constexpr int kStartupRepetitions = 25;
const int kTickSizes[] = {10000, 100000, 1000000, 10000000};
constexpr int kTicksTimed = 10;
constexpr int kTickIntervalMs = 1000; // the probes' --ticks interval

struct Program {
    const char *name;
    const char *file;
};

const Program kPrograms[] = {
    {"empty_window", VOCAB_EMPTY_WINDOW},
    {"label_window", VOCAB_LABEL_WINDOW},
    {"vocedit", VOCAB_VOCEDIT_PROBE},
    {"vocstrip", VOCAB_VOCSTRIP_PROBE},
    {"vocblink", VOCAB_VOCBLINK_PROBE},
};

int idleSeconds()
{
    bool number = false;
    const int chosen = qEnvironmentVariableIntValue("VOCAB_IDLE_SECONDS", &number);
    if (number && chosen > 0)
        return chosen;
    return qEnvironmentVariableIsSet("CI") ? 5 : 30;
}

using Report = std::map<std::string, qint64>;

// Where a probed program shows its windows: on the X server, or on the offscreen platform for
// the idle runs, which start every program at once, each with its window the active one, as no
// real window manager has it.
enum class Platform { X, Offscreen };

// A probed program started in DIRECTORY.
std::unique_ptr<QProcess> startProbe(const Program &program, const QStringList &arguments,
                                     const QString &directory, Platform platform = Platform::X)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       platform == Platform::X ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    // Without a runtime directory every Qt program warns on stderr; a private one quiets it.
    static const QTemporaryDir runtime;
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(directory);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QString::fromLocal8Bit(program.file), arguments);
    return process;
}

// The "name=value" lines of a probe that has ended well; throws std::runtime_error otherwise.
Report finishProbe(const Program &program, QProcess &process, int waitMs)
{
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(std::string(program.name) + " did not end");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(std::string(program.name) + " failed");
    Report report;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            report[line.left(equals).toStdString()] = line.mid(equals + 1).toLongLong();
    }
    return report;
}

qint64 field(const Report &report, const std::string &name)
{
    const auto found = report.find(name);
    if (found == report.end())
        throw std::runtime_error("the probe did not report " + name);
    return found->second;
}

qint64 steadyNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

// The probe reports the moment of its first paint on the same steady clock (CLOCK_MONOTONIC,
// one for every process of the machine) that is read here just before the start.
void startup(benchmark::State &state, const Program &program, const QString &directory)
{
    qint64 peakKiB = 0;
    try {
        for (auto _ : state) {
            const qint64 started = steadyNanoseconds();
            const std::unique_ptr<QProcess> process =
                startProbe(program, {QStringLiteral("--startup")}, directory);
            const Report report = finishProbe(program, *process, kStartupWaitMs);
            state.SetIterationTime(double(field(report, "painted_ns") - started) / 1e9);
            peakKiB += field(report, "peak_kib");
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
        return;
    }
    state.counters["peak_MiB"] =
        benchmark::Counter(double(peakKiB) / 1024.0, benchmark::Counter::kAvgIterations);
}

// The idle runs: each program as it comes up (its window the active one) and while another
// window is active.
struct IdleRun {
    const char *mode;
    bool inactive;
    const char *counterPrefix;
};

const IdleRun kIdleRuns[] = {{"--idle", false, ""}, {"--idle-inactive", true, "inactive_"}};

// Counters per program and run: the wake-ups that led to an expiry of its own timers (the
// probe's end among them), and the others.
void idle(benchmark::State &state, const QString &directory)
{
    const int seconds = idleSeconds();
    try {
        for (auto _ : state) {
            struct Running {
                const Program &program;
                const IdleRun &run;
                std::unique_ptr<QProcess> process;
            };
            std::vector<Running> running;
            const QStringList length = {QString::number(seconds)};
            for (const IdleRun &run : kIdleRuns) {
                for (const Program &program : kPrograms)
                    running.push_back({program, run,
                                       startProbe(program, QStringList(QLatin1String(run.mode)) + length,
                                                  directory, Platform::Offscreen)});
            }
            for (const Running &each : running) {
                const Report report =
                    finishProbe(each.program, *each.process, seconds * 1000 + kStartupWaitMs);
                if (field(report, "main_window_active") == each.run.inactive)
                    throw std::runtime_error(std::string(each.program.name) + " " + each.run.mode +
                                             ": the main window was not in the state asked for");
                const std::string name = std::string(each.program.name) + "_" + each.run.counterPrefix;
                state.counters[name + "timer_wakeups"] = double(field(report, "timer_wakeups"));
                state.counters[name + "other_wakeups"] = double(field(report, "other_wakeups"));
                state.counters[name + "caret_wakeups"] = double(field(report, "caret_wakeups"));
            }
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
        return;
    }
    state.counters["seconds"] = seconds;
}

// A strip's ticks as it runs, their median as the iteration's time.
void runningTick(benchmark::State &state, const Program &program, const QString &directory)
{
    try {
        for (auto _ : state) {
            const std::unique_ptr<QProcess> process =
                startProbe(program, {QStringLiteral("--ticks"), QString::number(kTicksTimed)}, directory);
            const Report report = finishProbe(program, *process, kStartupWaitMs + kTicksTimed * 2000);
            state.SetIterationTime(double(field(report, "tick_median_ns")) / 1e9);
            state.counters["max_ms"] = double(field(report, "tick_max_ns")) / 1e6;
            state.counters["private_MiB"] = double(field(report, "private_kib")) / 1024.0;
            state.counters["mapped_file_MiB"] = double(field(report, "file_kib")) / 1024.0;
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
    }
}

// The floor of a tick: raw SQLite on the same base.
void rawTick(benchmark::State &state, const QString &base)
{
    vocab::bench::RawSqliteTick tick(QDir(base).filePath(QStringLiteral("enru.db")));
    for (auto _ : state)
        tick();
}

// The same floor a tick at a time at the strips' interval, each tick timed alone: what the
// caches, gone cold over a second's sleep, add to it.
void rawTickAtInterval(benchmark::State &state, const QString &base)
{
    vocab::bench::RawSqliteTick tick(QDir(base).filePath(QStringLiteral("enru.db")));
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kTickIntervalMs));
        const qint64 started = steadyNanoseconds();
        tick();
        state.SetIterationTime(double(steadyNanoseconds() - started) / 1e9);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("process_bench: the programs need an X server: set DISPLAY (scripts/bench starts Xvfb)\n",
                   stderr);
        return 1;
    }
    std::map<int, std::unique_ptr<vocab::bench::RunDirectory>> runs;
    try {
        for (const int records : kTickSizes)
            runs[records] = std::make_unique<vocab::bench::RunDirectory>(
                vocab::bench::benchBase(records), vocab::bench::RunDirectory::Base::Named);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "process_bench: %s\n", failure.what());
        return 1;
    }
    const QString directory = runs.at(kRecords)->path();
    // A start-up lasts tens of milliseconds, within which a shared machine's load changes: many
    // short repetitions, interleaved at random, spread each program's starts over the whole run.
    for (const Program &program : kPrograms) {
        benchmark::RegisterBenchmark((std::string("startup/") + program.name).c_str(), startup,
                                     program, directory)
            ->UseManualTime()
            ->Iterations(kStartsPerRepetition)
            ->Repetitions(kStartupRepetitions)
            ->Unit(benchmark::kMillisecond);
    }
    // One long run of all programs at once: its repetition would only lengthen the suite.
    benchmark::RegisterBenchmark("idle", idle, directory)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    // A running strip's ticks are timed over one run of them; the floor is repeated as asked.
    for (const int records : kTickSizes) {
        std::string size = "/";
        size += std::to_string(records);
        for (const Program &program : kPrograms) {
            if (std::string(program.name) != "vocstrip" && std::string(program.name) != "vocblink")
                continue;
            benchmark::RegisterBenchmark(("running_tick/" + std::string(program.name) + size).c_str(),
                                         runningTick, program, runs.at(records)->path())
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(1)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("raw_tick" + size).c_str(), rawTick,
                                     vocab::bench::benchBase(records))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("raw_tick_at_interval" + size).c_str(), rawTickAtInterval,
                                     vocab::bench::benchBase(records))
            ->UseManualTime()
            ->Iterations(kTicksTimed)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    }
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
