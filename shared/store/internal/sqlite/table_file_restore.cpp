// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The way back from a copy: a word table put in place whole, whatever became of the old one.

#include "shared/store/backup.h"

#include "shared/core/failure.h"
#include "shared/core/regular_file.h"
#include "shared/store/internal/file_permissions.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/table_write_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace vocab::store {

namespace {

constexpr int kHeaderSize = 100;
constexpr qint64 kChunk = 1 << 20;
const QString kStagingPrefix = QStringLiteral("enru.db.restoring-");

// Opens SOURCE for reading without waiting for a writer to come (a named pipe, a device) and
// refuses what is not a regular file: all that follows reads this one open file.
void openSource(QFile &file, const QString &source)
{
    if (openRegularFile(file, source))
        return;
    const QString kind = irregularKindAt(source);
    QFile probe(source);
    const QString why = !kind.isEmpty()   ? QStringLiteral("it is %1, not a regular file").arg(kind)
        : probe.open(QIODevice::ReadOnly) ? QStringLiteral("it changed while it was opened")
                                          : probe.errorString();
    throw Failure(QStringLiteral("Cannot open file %1: %2; nothing was restored").arg(source, why));
}

quint32 bigEndian(const QByteArray &bytes, int at, int length)
{
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// An SQLite file says in its first 100 bytes how large it is: a file that disagrees is damaged
// or no table at all, and is refused before a byte of it is copied.
void requireTableFileHeader(QFile &file, const QString &source)
{
    const QByteArray header = file.read(kHeaderSize);
    const auto refuse = [&source](const QString &why) {
        throw Failure(QStringLiteral("%1 is not a word table copy (%2): nothing was restored").arg(source, why));
    };
    if (header.size() < kHeaderSize || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        refuse(QStringLiteral("it is no SQLite database"));
    const quint32 field = bigEndian(header, 16, 2);
    const qint64 pageSize = field == 1 ? 65536 : field;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        refuse(QStringLiteral("its header is damaged"));
    // The page count is kept up to date by every SQLite since 3.7.0, which marks it so.
    const bool countIsValid = bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    const qint64 pages = bigEndian(header, 28, 4);
    if (file.size() % pageSize != 0 || (countIsValid && pages != 0 && pages * pageSize != file.size()))
        refuse(QStringLiteral("its size of %1 bytes is not what its header says: it is cut short or has more "
                              "appended")
                   .arg(file.size()));
    file.seek(0);
}

QString noRoom(const QString &source, const QString &folder, const QString &why, const QString &roomAdvice)
{
    return QStringLiteral("Cannot copy %1 into %2 to check it: %3. %4; nothing was restored")
        .arg(source, folder, why, roomAdvice);
}

void copyInto(QFile &from, const QString &source, const QString &target, const QString &roomAdvice)
{
    const QString folder = QFileInfo(target).absolutePath();
    const qint64 room = QStorageInfo(folder).bytesAvailable();
    if (room >= 0 && room < from.size())
        throw Failure(noRoom(source, folder,
                             QStringLiteral("the disk is full (%1 bytes free, %2 needed)").arg(room).arg(from.size()),
                             roomAdvice));
    QFile to(target);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Failure(noRoom(source, folder, to.errorString(), roomAdvice));
    QByteArray chunk;
    while (!(chunk = from.read(kChunk)).isEmpty()) {
        if (to.write(chunk) != chunk.size())
            throw Failure(noRoom(source, folder, to.errorString(), roomAdvice));
    }
    if (from.error() != QFileDevice::NoError)
        throw Failure(QStringLiteral("Cannot read file %1: %2").arg(source, from.errorString()));
    if (!to.flush())
        throw Failure(noRoom(source, folder, to.errorString(), roomAdvice));
}

// Leftovers of restores that were killed on their way: nobody else makes such folders, and the
// caller holds the table's write lock, so no restore is running beside it.
void removeLeftovers(const QDir &directory)
{
    for (const QString &name :
         directory.entryList({kStagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(directory.filePath(name)).removeRecursively();
}

QString asideName(const QString &table)
{
    const QString stem = table + QStringLiteral(".before-restore-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-journal")); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

// SQLite's write lock on the old table, as its writers take it, held while the file is swapped:
// no write of another program is half done then, and a journal left by a writer that died has
// been rolled back into the old file. A file SQLite cannot read as a database has no writer to
// wait for: then nothing is held.
std::unique_ptr<sql::Database> holdWriters(const QString &table)
{
    if (!QFileInfo::exists(table))
        return nullptr;
    std::unique_ptr<sql::Database> db;
    try {
        db = std::make_unique<sql::Database>(table, false);
    } catch (const Failure &) {
        return nullptr;
    }
    const int result = sqlite3_exec(db->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if ((result & 0xff) == SQLITE_BUSY)
        throw Failure(
            QStringLiteral("%1 is being written by another program: try again; nothing was restored").arg(table));
    return result == SQLITE_OK ? std::move(db) : nullptr;
}

// Renames FROM to TO, replacing what is there in one step.
bool moveOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Keeps the old file at ASIDE and puts STAGED at TABLE in one rename, so that a program opening
// the table finds one file or the other, never none. A journal that SQLite could not roll back
// goes with the old file: it belongs to that file, and would be played into the new one.
void swapIn(const QString &staged, const QString &table, const QString &aside)
{
    bool linked = false;
#ifndef Q_OS_WIN
    linked = ::link(QFile::encodeName(table).constData(), QFile::encodeName(aside).constData()) == 0;
#endif
    if (!linked && !QFile::rename(table, aside))
        throw Failure(QStringLiteral("Cannot move %1 aside to %2: nothing was restored").arg(table, aside));
    const auto undo = [&] {
        if (linked)
            QFile::remove(aside);
        else
            QFile::rename(aside, table);
    };
    const QString journal = table + QStringLiteral("-journal");
    if (QFileInfo::exists(journal) && !QFile::rename(journal, aside + QStringLiteral("-journal"))) {
        undo();
        throw Failure(QStringLiteral("Cannot move %1 aside: nothing was restored").arg(journal));
    }
    if (!moveOver(staged, table)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::rename(aside + QStringLiteral("-journal"), journal);
        undo();
        throw Failure(
            QStringLiteral("Cannot put the copy in place of %1 (%2): nothing was restored").arg(table, reason));
    }
}

} // namespace

void copyBackedUpTable(const QString &source, const QString &target, const QString &roomAdvice)
{
    QFile from;
    openSource(from, source);
    requireTableFileHeader(from, source);
    copyInto(from, source, target, roomAdvice);
}

std::optional<QString> restoreWordTable(const QString &source, const QString &directory, const RestoreCheck &check)
{
    const QDir dir(directory);
    const QString table = dir.filePath(QStringLiteral("enru.db"));
    const bool hadTable = QFileInfo::exists(table);
    std::optional<TableWriteLock> lock;
    if (hadTable)
        lock.emplace(table);
    removeLeftovers(dir);

    QTemporaryDir staging(dir.filePath(kStagingPrefix + QStringLiteral("XXXXXX")));
    if (!staging.isValid())
        throw Failure(QStringLiteral("Cannot make a folder in %1: %2").arg(directory, staging.errorString()));
    const QString staged = QDir(staging.path()).filePath(QStringLiteral("enru.db"));
    copyBackedUpTable(source, staged, QStringLiteral("Free some space on that disk"));
    // Checked before it takes the old table's bits, which may forbid the check to mend it.
    check(staging.path());
    keepPermissions(hadTable ? table : source, staged);

    const std::unique_ptr<sql::Database> writers = holdWriters(table);
    if (!QFileInfo::exists(table)) {
        if (!moveOver(staged, table))
            throw Failure(QStringLiteral("Cannot put the copy in place of %1: %2")
                              .arg(table, QString::fromLocal8Bit(std::strerror(errno))));
        return std::nullopt;
    }
    const QString aside = asideName(table);
    swapIn(staged, table, aside);
    return aside;
}

} // namespace vocab::store
