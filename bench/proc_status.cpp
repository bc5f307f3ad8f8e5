// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/proc_status.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace vocab::bench {
namespace {

// The number after "NAME:" in /proc/self/status; -1 when the file or the line is missing.
qint64 statusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // /proc files report no size, so they are read to their end rather than by size.
    const QByteArray prefix = name + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Of /proc/PID/stat: the parent's pid and the user and system clock ticks used; nullopt when
// the process is gone.
struct ProcessTimes {
    qint64 parent = 0;
    qint64 ticks = 0;
};

std::optional<ProcessTimes> processTimes(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The command's name, in parentheses, may hold spaces: the fields are counted after it.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    // After the name: state, ppid (1), ..., utime (11), stime (12).
    return ProcessTimes{fields[1].toLongLong(), fields[11].toLongLong() + fields[12].toLongLong()};
}

// The processor time process PID has used, in milliseconds: from its CPU-time clock, to the
// nanosecond, where the system gives it; else from TIMES, in clock ticks of 10 ms, too coarse
// for a tick of a fraction of a millisecond.
double cpuMilliseconds(qint64 pid, const ProcessTimes &times)
{
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(pid_t(pid), &clock) == 0 && clock_gettime(clock, &used) == 0)
        return double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1e6;
    return double(times.ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

double familyCpuMilliseconds(qint64 pid)
{
    const auto own = processTimes(QString::number(pid));
    if (!own)
        return -1;
    double used = cpuMilliseconds(pid, *own);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!entry.front().isDigit())
            continue;
        if (const auto child = processTimes(entry); child && child->parent == pid)
            used += cpuMilliseconds(entry.toLongLong(), *child);
    }
    return used;
}

qint64 peakResidentKiB()
{
    return statusField("VmHWM");
}

qint64 residentKiB()
{
    return statusField("VmRSS");
}

qint64 residentPrivateKiB()
{
    return statusField("RssAnon");
}

qint64 residentFileKiB()
{
    return statusField("RssFile");
}

qint64 voluntarySwitches()
{
    // The process's own figure counts the threads that have ended too, unlike a sum over
    // /proc/self/task.
    struct rusage usage = {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    return usage.ru_nvcsw;
}

qint64 threadVoluntarySwitches()
{
    struct rusage usage = {};
    if (getrusage(RUSAGE_THREAD, &usage) != 0)
        return -1;
    return usage.ru_nvcsw;
}

} // namespace vocab::bench
