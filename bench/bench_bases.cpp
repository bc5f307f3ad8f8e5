// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_bases.h"

#include "shared/core/failure.h"
#include "shared/store/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vocab::bench {

namespace {

// Records per transaction while a base is made: keeps the memory of a million records small.
constexpr int kRecordsPerInsert = 50000;

void fill(const QString &directory, int records)
{
    store::createWordTable(directory);
    store::createOptionTable(directory);
    for (int first = 1; first <= records; first += kRecordsPerInsert) {
        std::vector<store::WordRecord> chunk;
        for (int i = first; i < std::min(records + 1, first + kRecordsPerInsert); ++i)
            chunk.push_back({i, QStringLiteral("word%1").arg(i), QStringLiteral("слово%1").arg(i),
                             QStringLiteral("[wɜːd%1]").arg(i)});
        store::insertWords(directory, chunk);
    }
}

} // namespace

QString benchCacheDirectory()
{
    const QString chosen = qEnvironmentVariable("VOCAB_BENCH_CACHE");
    return chosen.isEmpty() ? QStringLiteral(VOCAB_BENCH_CACHE) : chosen;
}

QString benchBase(int records)
{
    const QDir cache(benchCacheDirectory());
    const QString directory = cache.filePath(QStringLiteral("words-%1").arg(records));
    if (QFileInfo::exists(QDir(directory).filePath(QStringLiteral("enru.db"))))
        return directory;
    // Two benchmarks started together make a base once: the second waits for the first. A
    // large base takes minutes, so a lock is stale only when its holder has died.
    if (!QDir().mkpath(cache.path()))
        throw Failure(QStringLiteral("Cannot make the directory %1").arg(cache.path()));
    QLockFile making(directory + QStringLiteral(".lock"));
    making.setStaleLockTime(0);
    if (!making.lock())
        throw Failure(QStringLiteral("Cannot lock %1.lock").arg(directory));
    if (QFileInfo::exists(QDir(directory).filePath(QStringLiteral("enru.db"))))
        return directory;
    // Made under another name and renamed when whole, so an interrupted run leaves no half base.
    const QString partial = directory + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial))
        throw Failure(QStringLiteral("Cannot make the directory %1").arg(partial));
    fill(partial, records);
    if (!QDir().rename(partial, directory))
        throw Failure(QStringLiteral("Cannot rename %1 to %2").arg(partial, directory));
    return directory;
}

QString cachedBenchFile(const QString &name, qint64 leastBytes, const std::function<void(QSaveFile &file)> &write)
{
    const QString path = QDir(benchCacheDirectory()).filePath(name);
    if (QFileInfo::exists(path) && QFileInfo(path).size() >= leastBytes)
        return path;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    write(file);
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

} // namespace vocab::bench
