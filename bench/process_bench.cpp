// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs as processes of their own with real windows on the X server that DISPLAY names
// (scripts/bench starts Xvfb with openbox), each run under the FirstPaintProbe in a working
// directory whose alias.dat names a word base, beside the empty Qt widget program (and the same
// with one label, to tell what text alone costs):
// - start-up on 10,000 records: from the process's start to the end of its window's first
//   paint, and the peak memory then; the window with one label also with libpq loaded;
// - idle on 10,000 records, under X: the wake-ups of each process over a stretch of serving
//   events after its first paint, told apart into its own timers', its text cursor's and
//   others; with its window active (one program at a time, as the window manager gives the
//   focus to one window) and while another window is active (all programs at once);
// - the running strips' tick on 10,000 to 10,000,000 records: their Timer1 at a 1 s interval,
//   each tick timed from the delivery of its timer event to the end of the repaint that shows
//   its words, beside the floor (tick_floor_window: raw SQLite showing the words in one label)
//   probed the same way; all three visit the same seeded positions (tick_positions.h).
// VOCAB_IDLE_SECONDS sets the stretch (30 s by default; 5 s when CI is set).

#include "bench/bench_bases.h"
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
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr int kStartupWaitMs = 60000;
constexpr int kStartsPerRepetition = 3;
constexpr int kStartupRepetitions = 25;
const int kTickSizes[] = {10000, 100000, 1000000, 10000000};
// Ticks per process, each process a repetition: a program's ticks and its floor's are spread
// over the whole run in interleaved repetitions, as the start-ups are, so that the machine's
// load and file cache, which move over minutes, fall on both alike; one long run of each after
// the other moved their ratio by ±8 %. Every repetition visits the same positions.
constexpr int kTicksTimed = 20;
constexpr int kTickRepetitions = 5;

struct Program {
    const char *name;
    const char *file;
    const char *preload = nullptr; // a library loaded at its start (LD_PRELOAD)
};

const Program kPrograms[] = {
    {"empty_window", VOCAB_EMPTY_WINDOW}, {"label_window", VOCAB_LABEL_WINDOW}, {"vocedit", VOCAB_VOCEDIT_PROBE},
    {"vocstrip", VOCAB_VOCSTRIP_PROBE},   {"vocblink", VOCAB_VOCBLINK_PROBE},
};

// Start-ups: the programs, and the window with one label with libpq (and the libraries it
// needs) loaded at its start, as the kit loads it at its first server base: what that alone
// would cost a start-up.
const Program kLabelWindowWithLibpq{"label_window_libpq", VOCAB_LABEL_WINDOW, VOCAB_LIBPQ_FILE};

// The programs whose ticks are timed: the strips and their floor.
const Program kTicking[] = {
    {"vocstrip", VOCAB_VOCSTRIP_PROBE},
    {"vocblink", VOCAB_VOCBLINK_PROBE},
    {"floor", VOCAB_TICK_FLOOR_WINDOW},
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

// A probed program started in DIRECTORY.
std::unique_ptr<QProcess> startProbe(const Program &program, const QStringList &arguments, const QString &directory)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Without a runtime directory every Qt program warns on stderr; a private one quiets it.
    static const QTemporaryDir runtime;
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (program.preload)
        environment.insert(QStringLiteral("LD_PRELOAD"), QString::fromLocal8Bit(program.preload));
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
            const std::unique_ptr<QProcess> process = startProbe(program, {QStringLiteral("--startup")}, directory);
            const Report report = finishProbe(program, *process, kStartupWaitMs);
            state.SetIterationTime(double(field(report, "painted_ns") - started) / 1e9);
            peakKiB += field(report, "peak_kib");
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
        return;
    }
    state.counters["peak_MiB"] = benchmark::Counter(double(peakKiB) / 1024.0, benchmark::Counter::kAvgIterations);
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
// probe's end among them), its text cursor's, and the others.
void idle(benchmark::State &state, const QString &directory)
{
    const int seconds = idleSeconds();
    const QStringList length = {QString::number(seconds)};
    const auto keep = [&state](const Program &program, const IdleRun &run, QProcess &process, int waitMs) {
        const Report report = finishProbe(program, process, waitMs);
        if (field(report, "main_window_active") == run.inactive)
            throw std::runtime_error(std::string(program.name) + " " + run.mode
                                     + ": the main window was not in the state asked for");
        const std::string name = std::string(program.name) + "_" + run.counterPrefix;
        for (const char *counter : {"timer_wakeups", "other_wakeups", "caret_wakeups"})
            state.counters[name + counter] = double(field(report, counter));
    };
    try {
        for (auto _ : state) {
            // Active: one at a time, so that each has the focus the window manager gives a new
            // window.
            const IdleRun &active = kIdleRuns[0];
            for (const Program &program : kPrograms) {
                const auto process = startProbe(program, QStringList(QLatin1String(active.mode)) + length, directory);
                keep(program, active, *process, seconds * 1000 + kStartupWaitMs);
            }
            // Inactive: all at once, each behind a window of its own that it makes active.
            const IdleRun &inactive = kIdleRuns[1];
            std::vector<std::pair<const Program *, std::unique_ptr<QProcess>>> running;
            for (const Program &program : kPrograms)
                running.emplace_back(
                    &program, startProbe(program, QStringList(QLatin1String(inactive.mode)) + length, directory));
            for (auto &[program, process] : running)
                keep(*program, inactive, *process, seconds * 1000 + kStartupWaitMs);
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
        return;
    }
    state.counters["seconds"] = seconds;
}

// A program's ticks as it runs on RECORDS records: their median as the iteration's time, their
// quartiles beside it.
void runningTick(benchmark::State &state, const Program &program, const QString &directory, int records)
{
    try {
        for (auto _ : state) {
            const std::unique_ptr<QProcess> process = startProbe(
                program, {QStringLiteral("--ticks"), QString::number(kTicksTimed), QString::number(records)},
                directory);
            const Report report = finishProbe(program, *process, kStartupWaitMs + kTicksTimed * 2000);
            state.SetIterationTime(double(field(report, "tick_median_ns")) / 1e9);
            state.counters["spread_low_ms"] = double(field(report, "tick_q1_ns")) / 1e6;
            state.counters["spread_high_ms"] = double(field(report, "tick_q3_ns")) / 1e6;
            state.counters["max_ms"] = double(field(report, "tick_max_ns")) / 1e6;
            state.counters["unpainted"] = double(field(report, "ticks_unpainted"));
            state.counters["private_MiB"] = double(field(report, "private_kib")) / 1024.0;
            state.counters["mapped_file_MiB"] = double(field(report, "file_kib")) / 1024.0;
            state.counters["resident_MiB"] = double(field(report, "private_kib") + field(report, "file_kib")) / 1024.0;
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("process_bench: the programs need an X server: set DISPLAY (scripts/bench starts Xvfb)\n", stderr);
        return 1;
    }
    std::map<int, std::unique_ptr<vocab::bench::RunDirectory>> runs;
    try {
        for (const int records : kTickSizes)
            runs[records] = std::make_unique<vocab::bench::RunDirectory>(vocab::bench::benchBase(records),
                                                                         vocab::bench::RunDirectory::Base::Named);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "process_bench: %s\n", failure.what());
        return 1;
    }
    const QString directory = runs.at(kRecords)->path();
    // A start-up lasts tens of milliseconds, within which a shared machine's load changes: many
    // short repetitions, interleaved at random, spread each program's starts over the whole run.
    std::vector<Program> starting(std::begin(kPrograms), std::end(kPrograms));
    starting.push_back(kLabelWindowWithLibpq);
    for (const Program &program : starting) {
        benchmark::RegisterBenchmark((std::string("startup/") + program.name).c_str(), startup, program, directory)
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
    // A running program's ticks are timed in repetitions of a process each, the strips' and
    // their floor's interleaved at random when the run asks for it (scripts/bench does).
    for (const int records : kTickSizes) {
        for (const Program &program : kTicking) {
            benchmark::RegisterBenchmark(
                ("running_tick/" + std::string(program.name) + "/" + std::to_string(records)).c_str(), runningTick,
                program, runs.at(records)->path(), records)
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(kTickRepetitions)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
