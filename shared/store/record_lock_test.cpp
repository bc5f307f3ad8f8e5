// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/record_lock.h"

#include "shared/core/failure.h"
#include "shared/store/table_write_lock.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/word_base.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using vocab::Failure;
using vocab::store::RecordLock;
using vocab::store::testing::WordBase;

namespace {

QString lockFailure(RecordLock &lock, std::int64_t rowid)
{
    try {
        lock.lock(rowid);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QStringLiteral("(locked)");
}

} // namespace

// Rowids from other SQLite tools may be 0 or negative; each must lock a byte of its own, also
// at the far ends of the 64-bit range, where a plain offset would clash or be refused.
TEST(RecordLock, EveryRowidHasALockOfItsOwn)
{
    const WordBase base;
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t rowids[] = {kLowest, kLowest + 1, -2, -1, 0, 1, kHighest - 1, kHighest};
    for (const std::int64_t held : rowids) {
        RecordLock holder(base.wordFile());
        ASSERT_EQ(lockFailure(holder, held), "(locked)") << held;
        ASSERT_EQ(holder.lockedRowid(), held);
        RecordLock other(base.wordFile());
        for (const std::int64_t rowid : rowids) {
            const QString expected = rowid == held ? QStringLiteral("Record locked by another user") : "(locked)";
            EXPECT_EQ(lockFailure(other, rowid), expected) << "held " << held << ", tried " << rowid;
        }
        holder.release();
        EXPECT_EQ(lockFailure(other, held), "(locked)") << "released " << held;
    }
}

// The lock of every record, as a command replacing the table holds it: taken only while no
// record is locked, and while held, no record can be locked.
TEST(TableWriteLock, IsRefusedWhileARecordIsLockedAndKeepsEveryRecordLockedWhileHeld)
{
    const WordBase base;
    {
        RecordLock editor(base.wordFile());
        editor.lock(-7);
        EXPECT_TRUE(
            vocab::store::testing::failureOf([&] {
                vocab::store::TableWriteLock whole(base.wordFile());
            }).startsWith(QStringLiteral("A record of %1 is being edited in another program").arg(base.wordFile())));
    }
    vocab::store::TableWriteLock whole(base.wordFile());
    RecordLock editor(base.wordFile());
    for (const std::int64_t rowid : {std::numeric_limits<std::int64_t>::min(), std::int64_t(-1), std::int64_t(0),
                                     std::int64_t(1), std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(lockFailure(editor, rowid), "Record locked by another user") << rowid;
}

#ifndef Q_OS_WIN

namespace {

mode_t permissionsOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

// The side file is made by whichever program locks first; the others must be able to open it,
// whatever that program's umask.
TEST(RecordLock, MakesTheSideFileWithThePermissionsOfTheTableFile)
{
    const mode_t saved = ::umask(022);
    for (const mode_t table : {mode_t(0664), mode_t(0640), mode_t(0666)}) {
        const WordBase base;
        ASSERT_EQ(::chmod(QFile::encodeName(base.wordFile()).constData(), table), 0);
        for (const bool belowZero : {false, true}) {
            RecordLock lock(base.wordFile());
            lock.lock(belowZero ? -5 : 5);
            EXPECT_EQ(permissionsOf(RecordLock::sideFilePath(base.wordFile(), belowZero)), table)
                << std::oct << table << (belowZero ? " below zero" : "");
        }
    }
    ::umask(saved);
}

// A link planted where the side file goes must not make the lock open or create what it
// points to.
TEST(RecordLock, RefusesASymbolicLinkInPlaceOfTheSideFile)
{
    const WordBase base;
    const QString target = base.directory() + QStringLiteral("/elsewhere");
    for (const bool targetExists : {false, true}) {
        QFile::remove(target);
        if (targetExists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString side = RecordLock::sideFilePath(base.wordFile());
        QFile::remove(side);
        ASSERT_TRUE(QFile::link(target, side));
        RecordLock lock(base.wordFile());
        EXPECT_EQ(
            lockFailure(lock, 1),
            QStringLiteral("Cannot open the lock file %1: it is a symbolic link (remove it: the programs make the "
                           "lock file again)")
                .arg(side));
        EXPECT_EQ(QFileInfo::exists(target), targetExists) << "the link was followed";
    }
}

#endif

#ifndef Q_OS_WIN

// Two programs reaching one table file by a symbolic link and by its target lock one record.
TEST(RecordLock, EveryPathToOneTableFileMeetsTheSameLocks)
{
    const WordBase base;
    const QTemporaryDir elsewhere;
    const QString link = QDir(elsewhere.path()).filePath(QStringLiteral("enru.db"));
    ASSERT_TRUE(QFile::link(base.wordFile(), link));
    RecordLock throughLink(link);
    throughLink.lock(1);
    RecordLock direct(base.wordFile());
    EXPECT_EQ(lockFailure(direct, 1), "Record locked by another user");
    EXPECT_EQ(RecordLock::sideFilePath(link), RecordLock::sideFilePath(base.wordFile()));
    EXPECT_FALSE(QFileInfo::exists(link + QStringLiteral("-lock")));
}

#endif
