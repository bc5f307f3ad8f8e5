// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A strip's first words in a fresh process, cold, and its memory once ticking, at 10,000 and
// 10,000,000 records: each repetition runs this program again as a process of its own
// (cold_tick_bench --child RECORDS), which first drops the base's files from the system's file
// cache (posix_fadvise DONTNEED, after their pages are on disk), so that what the start-up
// reads comes from the disk. Its time is the start-up draw (the base opened, counted and drawn
// from) and the first tick; its counters: each of the two, the bytes read from the disk
// (read_bytes of /proc/self/io, which counts the pages of a memory map read in too) and through
// read calls (rchar), and the resident memory after 1,000 more ticks.

#include "bench/bench_bases.h"
#include "bench/proc_status.h"
#include "bench/run_benchmarks.h"
#include "bench/strip_controls.h"

#include "shared/strips/word_draw.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

const int kSizes[] = {10000, 10000000};
constexpr int kTicks = 1000;
constexpr int kChildWaitMs = 300000;

// A field of /proc/self/io, in bytes.
qint64 ioCounter(const char *name)
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toLongLong();
    }
    return -1;
}

// A clock that moves on by one millisecond at every reading, so that no draw waits on it.
quint32 steppingClock()
{
    static quint32 reading = 0;
    return reading += 1;
}

// Drops every file of DIRECTORY from the system's file cache; false when one cannot be.
bool dropFromCache(const QString &directory)
{
    for (const QFileInfo &file : QDir(directory).entryInfoList(QDir::Files)) {
        const int fd = ::open(QFile::encodeName(file.filePath()).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        const bool dropped = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
        ::close(fd);
        if (!dropped)
            return false;
    }
    return true;
}

// The measurement itself, in the child: "name=value" lines on the standard output.
int measure(int records)
{
    const QString base = QDir(vocab::bench::benchBase(records)).absolutePath();
    vocab::bench::StripControls strip(base, &steppingClock);
    vocab::strip_tick::StripWords &words = strip.words;
    if (!dropFromCache(base)) {
        std::fprintf(stderr, "cold_tick_bench: cannot drop %s from the file cache\n", qPrintable(base));
        return 1;
    }

    const qint64 rcharBefore = ioCounter("rchar");
    const qint64 diskBefore = ioCounter("read_bytes");
    QElapsedTimer clock;
    clock.start();
    vocab::strip_tick::startupDraw(words);
    const qint64 startupNs = clock.nsecsElapsed();
    strip.Timer1.setEnabled(false);
    clock.restart();
    vocab::strip_tick::tick(words);
    const qint64 firstTickNs = clock.nsecsElapsed();
    const qint64 rchar = ioCounter("rchar") - rcharBefore;
    const qint64 disk = ioCounter("read_bytes") - diskBefore;
    for (int i = 0; i < kTicks; ++i)
        vocab::strip_tick::tick(words);
    std::printf("startup_draw_ns=%lld\nfirst_tick_ns=%lld\nread_bytes=%lld\ndisk_read_bytes=%lld\nresident_kib=%lld\n",
                startupNs, firstTickNs, rchar, disk, vocab::bench::residentKiB());
    return 0;
}

// One cold start of a child on RECORDS records, its report by name.
std::map<std::string, double> coldStart(int records)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(records)});
    if (!child.waitForFinished(kChildWaitMs)) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error("the cold start did not end");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("the cold start failed");
    std::map<std::string, double> report;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            report[line.left(equals).toStdString()] = line.mid(equals + 1).toDouble();
    }
    for (const char *name : {"startup_draw_ns", "first_tick_ns", "read_bytes", "disk_read_bytes", "resident_kib"}) {
        if (!report.count(name))
            throw std::runtime_error(std::string("the cold start did not report ") + name);
    }
    return report;
}

void coldTick(benchmark::State &state)
{
    const int records = int(state.range(0));
    try {
        vocab::bench::benchBase(records); // made before, not in the time of a start
        for (auto _ : state) {
            const std::map<std::string, double> report = coldStart(records);
            const double startupNs = report.at("startup_draw_ns");
            const double firstTickNs = report.at("first_tick_ns");
            state.SetIterationTime((startupNs + firstTickNs) / 1e9);
            state.counters["startup_draw_ms"] = startupNs / 1e6;
            state.counters["first_tick_ms"] = firstTickNs / 1e6;
            state.counters["read_MB"] = report.at("read_bytes") / 1e6;
            state.counters["disk_read_MB"] = report.at("disk_read_bytes") / 1e6;
            state.counters["resident_MiB"] = report.at("resident_kib") / 1024.0;
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return measure(QString::fromLocal8Bit(argv[2]).toInt());
    for (const int size : kSizes)
        benchmark::RegisterBenchmark("cold_tick", coldTick)
            ->Arg(size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
