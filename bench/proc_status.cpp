#include "bench/proc_status.h"

#include <QFile>

#include <sys/resource.h>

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

} // namespace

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
