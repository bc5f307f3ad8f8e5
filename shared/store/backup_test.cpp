// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/backup.h"

#include "shared/core/failure.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/word_base.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using vocab::store::testing::failureOf;
using vocab::store::testing::WordBase;

int recordCount(const QString &tableFile)
{
    return int(vocab::store::testing::numberFromTableFile(tableFile, QStringLiteral("SELECT count(*) FROM enru")));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList filesIn(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Two bases whose folders have one name: each keeps its own seven copies, named so a person
// sees which base and when, and a user's own files in the folder are left as they are.
TEST(DailyBackup, KeepsTheNewestSevenOfEachBaseApartAndLeavesOtherFilesAlone)
{
    const QTemporaryDir parents;
    std::vector<QString> bases;
    for (const char *parent : {"a", "b"}) {
        bases.push_back(QDir(parents.path()).filePath(QStringLiteral("%1/words").arg(parent)));
        ASSERT_TRUE(QDir().mkpath(bases.back()));
        vocab::store::createWordTable(bases.back());
    }
    vocab::store::insertWords(bases[1], WordBase::numbered(3));
    const QTemporaryDir folder;
    const QStringList ownFiles{"enru-20260301-093005.db", "enru-20260302-093005.db", "notes.txt"};
    for (const QString &name : ownFiles)
        writeFile(QDir(folder.path()).filePath(name), "the user's");

    const QDateTime first(QDate(2026, 3, 1), QTime(9, 30, 5));
    for (int day = 0; day < 9; ++day) {
        for (const QString &base : bases) {
            ASSERT_TRUE(vocab::store::makeDailyBackup(base, folder.path(), first.addDays(day))) << "day " << day;
            EXPECT_FALSE(vocab::store::makeDailyBackup(base, folder.path(), first.addDays(day).addSecs(3600)))
                << "a second copy on day " << day;
        }
    }
    for (const QString &base : bases) {
        const vocab::store::BaseIdentity identity = vocab::store::directoryBaseIdentity(base);
        EXPECT_EQ(identity.label, "words");
        const QStringList copies = filesIn(folder.path(), QStringLiteral("words-%1-*.db").arg(identity.key));
        ASSERT_EQ(copies.size(), 7) << base.toStdString();
        EXPECT_EQ(copies.first(), QStringLiteral("words-%1-20260303-093005.db").arg(identity.key));
        EXPECT_EQ(vocab::store::backedUpBaseKey(copies.first()), identity.key);
        EXPECT_EQ(recordCount(QDir(folder.path()).filePath(copies.last())), base == bases[1] ? 3 : 0);
    }
    EXPECT_NE(vocab::store::directoryBaseIdentity(bases[0]).key, vocab::store::directoryBaseIdentity(bases[1]).key);
    for (const QString &name : ownFiles)
        EXPECT_EQ(contents(QDir(folder.path()).filePath(name)), "the user's") << name.toStdString();
    EXPECT_EQ(filesIn(folder.path()).size(), 14 + ownFiles.size());
    EXPECT_FALSE(vocab::store::backedUpBaseKey(QStringLiteral("enru-20260301-093005.db")));
}

// Editors that enter input mode on one base at one moment, as threads: their locks meet as two
// programs' do. The day gets one whole copy, and none of them fails.
TEST(DailyBackup, ProgramsCopyingOneBaseAtOneMomentMakeOneWholeCopy)
{
    constexpr int kRecords = 20000; // a copy long enough for the others to come meanwhile
    constexpr int kPrograms = 4;
    const WordBase base(WordBase::numbered(kRecords));
    const QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTime();
    std::latch start(kPrograms);
    std::vector<std::optional<QString>> made(kPrograms);
    std::vector<std::string> failures(kPrograms);
    {
        std::vector<std::jthread> programs;
        programs.reserve(kPrograms);
        for (int i = 0; i < kPrograms; ++i) {
            programs.emplace_back([&, i] {
                start.arrive_and_wait();
                failures[i] = failureOf([&] {
                                  made[i] = vocab::store::makeDailyBackup(base.directory(), folder.path(), now);
                              }).toStdString();
            });
        }
    }
    EXPECT_EQ(failures, std::vector<std::string>(kPrograms, "(no failure)"));
    EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const auto &copy) { return copy.has_value(); }), 1);
    const QStringList copies = filesIn(folder.path());
    ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
    EXPECT_EQ(recordCount(QDir(folder.path()).filePath(copies.first())), kRecords);
}

TEST(Backup, RefusesToOverwriteAFileAndLeavesNoPartialCopy)
{
    const WordBase base(WordBase::numbered(2));
    const QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath("copy.db");
    vocab::store::backUpWordTable(base.directory(), target);
    EXPECT_THROW(vocab::store::backUpWordTable(base.directory(), target), vocab::Failure);
    const WordBase empty;
    QFile::remove(empty.wordFile());
    EXPECT_THROW(vocab::store::backUpWordTable(empty.directory(), QDir(folder.path()).filePath("none.db")),
                 vocab::Failure);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"copy.db"});
}

// A damaged table is what a copy is for: whatever state the old file is in, the copy goes in
// whole and the old file is kept aside as it was.
TEST(Restore, PutsTheCopyInPlaceOfATableInAnyState)
{
    const WordBase original(WordBase::numbered(40));
    const QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath("copy.db");
    vocab::store::backUpWordTable(original.directory(), copy);
    enum class Old { Sound, Truncated, ZeroedHeader, Missing };
    for (const Old state : {Old::Sound, Old::Truncated, Old::ZeroedHeader, Old::Missing}) {
        const WordBase base(WordBase::numbered(3));
        QByteArray old = contents(base.wordFile());
        if (state == Old::Truncated)
            old.truncate(old.size() / 2 + 7);
        if (state == Old::ZeroedHeader)
            old.replace(0, 100, QByteArray(100, '\0'));
        if (state == Old::Missing)
            QFile::remove(base.wordFile());
        else
            writeFile(base.wordFile(), old);
        QString checked;
        const auto aside = vocab::store::restoreWordTable(copy, base.directory(), [&](const QString &staged) {
            checked = staged;
            EXPECT_EQ(recordCount(QDir(staged).filePath("enru.db")), 40);
        });
        const int which = int(state);
        EXPECT_EQ(recordCount(base.wordFile()), 40) << which;
        EXPECT_TRUE(QFileInfo(checked).fileName().startsWith("enru.db.restoring-")) << which;
        EXPECT_FALSE(QFileInfo::exists(checked)) << which;
        ASSERT_EQ(aside.has_value(), state != Old::Missing) << which;
        if (aside) {
            EXPECT_TRUE(QFileInfo(*aside).fileName().startsWith("enru.db.before-restore-")) << which;
            EXPECT_EQ(contents(*aside), old) << which;
        }
        EXPECT_TRUE(filesIn(base.directory(), "enru.db.restoring-*").isEmpty()) << which;
    }
}

// FILE is refused before anything is copied when its kind or its header says it is no table
// copy, and refused after the copy when the caller's check refuses it: the base stays as it was.
TEST(Restore, RefusesWhatIsNoTableCopyAndChangesNothing)
{
    const WordBase original(WordBase::numbered(40));
    const QTemporaryDir folder;
    const auto path = [&folder](const char *name) { return QDir(folder.path()).filePath(name); };
    vocab::store::backUpWordTable(original.directory(), path("copy.db"));
    const QByteArray good = contents(path("copy.db"));
    writeFile(path("junk.db"), QByteArray(1 << 20, 'x'));
    writeFile(path("cut.db"), good.left(good.size() - 1024));
    writeFile(path("longer.db"), good + QByteArray(4096, '\0'));
    // 20 GB that take no room: a table's header in front of what no copy should ever read.
    writeFile(path("huge.db"), good);
    QFile huge(path("huge.db"));
    ASSERT_TRUE(huge.resize(qint64(20) << 30));
    ASSERT_TRUE(QDir().mkdir(path("folder.db")));
#ifndef Q_OS_WIN
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.db")).constData(), 0600), 0);
#endif
    const struct {
        const char *file;
        const char *says;
    } cases[] = {
        {"junk.db", "is not a word table copy (it is no SQLite database): nothing was restored"},
        {"cut.db", "is cut short or has more appended): nothing was restored"},
        {"longer.db", "is cut short or has more appended): nothing was restored"},
        {"huge.db", "its size of 21474836480 bytes is not what its header says"},
        {"folder.db", ", not a regular file; nothing was restored"},
#ifndef Q_OS_WIN
        {"fifo.db", ", not a regular file; nothing was restored"},
#endif
        {"missing.db", "Cannot open file"},
    };
    const WordBase base(WordBase::numbered(3));
    const QByteArray before = contents(base.wordFile());
    // The lock side files, which any program may make, aside.
    const auto tableFiles = [&base] { return filesIn(base.directory()).filter(QRegularExpression("^[^-]*$")); };
    const QStringList files = tableFiles();
    for (const auto &refused : cases) {
        const QString message = failureOf([&] {
            vocab::store::restoreWordTable(path(refused.file), base.directory(),
                                           [](const QString &) { ADD_FAILURE() << "a refused file was checked"; });
        });
        EXPECT_TRUE(message.contains(refused.says)) << refused.file << ": " << message.toStdString();
    }
    EXPECT_EQ(failureOf([&] {
                  vocab::store::restoreWordTable(path("copy.db"), base.directory(), [](const QString &) {
                      throw vocab::Failure(QStringLiteral("not sound"));
                  });
              }),
              "not sound");
    EXPECT_EQ(contents(base.wordFile()), before);
    EXPECT_EQ(tableFiles().join(' ').toStdString(), files.join(' ').toStdString());
}

// A restore killed on its way leaves its folder beside the table; the next one removes it.
TEST(Restore, RemovesWhatAKilledRestoreLeft)
{
    const WordBase base(WordBase::numbered(3));
    const QString leftover = QDir(base.directory()).filePath("enru.db.restoring-AbC123");
    ASSERT_TRUE(QDir().mkpath(leftover));
    writeFile(QDir(leftover).filePath("enru.db"), "half a copy");
    const QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath("copy.db");
    vocab::store::backUpWordTable(base.directory(), copy);
    vocab::store::restoreWordTable(copy, base.directory(), [](const QString &) {});
    EXPECT_FALSE(QFileInfo::exists(leftover));
}

#ifndef Q_OS_WIN

mode_t permissionsOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// A copy may be read by whoever may read the table, whatever the umask; the folders made for
// copies are the owner's alone.
TEST(Backup, CopiesKeepTheTablesPermissionBitsInFoldersOfTheirOwnersAlone)
{
    const mode_t saved = ::umask(022);
    for (const mode_t table : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        const WordBase base(WordBase::numbered(2));
        ASSERT_EQ(::chmod(QFile::encodeName(base.wordFile()).constData(), table), 0);
        const QTemporaryDir state;
        const QString folder = QDir(state.path()).filePath("vocab/backups");
        const auto daily = vocab::store::makeDailyBackup(base.directory(), folder, QDateTime::currentDateTime());
        ASSERT_TRUE(daily);
        EXPECT_EQ(permissionsOf(*daily), table) << std::oct << table;
        EXPECT_EQ(permissionsOf(folder), mode_t(0700));
        EXPECT_EQ(permissionsOf(QDir(state.path()).filePath("vocab")), mode_t(0700));

        const WordBase other(WordBase::numbered(1));
        ASSERT_EQ(::chmod(QFile::encodeName(other.wordFile()).constData(), 0666), 0);
        vocab::store::restoreWordTable(*daily, other.directory(), [](const QString &) {});
        EXPECT_EQ(permissionsOf(other.wordFile()), mode_t(0666)) << "the restored table keeps its own bits";
    }
    ::umask(saved);
}

// The kit's own state folders are closed to others, also where an earlier version left them open.
TEST(Backup, TheRollingCopiesFolderIsItsOwnersAlone)
{
    const QTemporaryDir state;
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    const QString kit = QDir(state.path()).filePath("vocab");
    ASSERT_TRUE(QDir().mkpath(kit + "/backups"));
    for (const QString &folder : {kit, kit + "/backups"})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(vocab::store::rollingBackupFolder(), kit + "/backups");
    EXPECT_EQ(permissionsOf(kit), mode_t(0700));
    EXPECT_EQ(permissionsOf(kit + "/backups"), mode_t(0700));
    if (saved.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", saved);
}

#endif

} // namespace
