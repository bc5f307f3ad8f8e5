#include "proc_status.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace vocab::bench {
namespace {

// The number after "NAME:" in a /proc status file; -1 when the file or the line is missing.
qint64 statusField(const QString &file, const QByteArray &name)
{
    QFile status(file);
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
    return statusField(QStringLiteral("/proc/self/status"), "VmHWM");
}

qint64 residentKiB()
{
    return statusField(QStringLiteral("/proc/self/status"), "VmRSS");
}

qint64 voluntarySwitches()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    qint64 total = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        total += std::max<qint64>(0, statusField(tasks.filePath(task + QStringLiteral("/status")),
                                                  "voluntary_ctxt_switches"));
    return total;
}

} // namespace vocab::bench
