// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged and foreign table files: every one gives a clear message through the store's table,
// and no program crashes on it. Each case runs in a program of its own, so a crash shows as one.

#include "tests/reliability/actor.h"

#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/word_base.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace vocab::reliability {
namespace {

using vocab::store::testing::WordBase;

void runSql(const QString &file, const char *statements)
{
    vocab::store::testing::runOnTableFile(file, QString::fromUtf8(statements));
}

void overwrite(const QString &file, const QByteArray &content)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
}

struct BadFile {
    const char *name;
    std::function<void(const WordBase &)> damage;
    QString message; // what the program says, after "error: "
};

class BadTableFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadTableFile, GivesAClearMessage)
{
    const WordBase base(WordBase::numbered(2000));
    GetParam().damage(base);
    Actor opener({"opener", base.directory(), "enru.db", "numpp", "Npp", "Rword", "Trans", "Eword"});
    opener.waitForExit();
    ASSERT_TRUE(opener.exitedNormally()) << "the program crashed: " << opener.errors().toStdString();
    EXPECT_EQ(opener.exitCode(), 1);
    EXPECT_EQ(opener.errors().toStdString(),
              ("error: " + GetParam().message.arg(base.wordFile()) + "\n").toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTableFile,
    testing::Values(
        BadFile{"NotAnSqliteFile",
                [](const WordBase &b) { overwrite(b.wordFile(), QByteArray("just some words\n").repeated(300)); },
                "Cannot open table file %1: file is not a database"},
        BadFile{"Truncated", [](const WordBase &b) { QFile::resize(b.wordFile(), QFileInfo(b.wordFile()).size() / 2); },
                "Cannot open table file %1: database disk image is malformed"},
        BadFile{"EmptyFile", [](const WordBase &b) { overwrite(b.wordFile(), {}); },
                "Cannot open table file %1: Table enru not found in %1"},
        BadFile{"WordTableMissing", [](const WordBase &b) { runSql(b.wordFile(), "ALTER TABLE enru RENAME TO words"); },
                "Cannot open table file %1: Table enru not found in %1"},
        BadFile{"IndexMissing", [](const WordBase &b) { runSql(b.wordFile(), "DROP INDEX numpp"); },
                "Index not found: numpp (in %1)"},
        BadFile{
            "FieldMissing",
            [](const WordBase &b) { runSql(b.wordFile(), "DROP INDEX transcr; ALTER TABLE enru DROP COLUMN Trans"); },
            "Table1: Field 'Trans' not found"},
        BadFile{"FieldOfWrongType",
                [](const WordBase &b) {
                    runSql(b.wordFile(),
                           "CREATE TABLE w (Npp INTEGER, Eword INTEGER, Rword TEXT, Trans TEXT);"
                           "INSERT INTO w SELECT * FROM enru; DROP TABLE enru; ALTER TABLE w RENAME TO enru;"
                           "CREATE INDEX numpp ON enru (Npp)");
                },
                "'word' is not a valid integer value"},
        BadFile{"DirectoryInstead",
                [](const WordBase &b) {
                    QFile::remove(b.wordFile());
                    QDir().mkdir(b.wordFile());
                },
                "Cannot open table file %1: it is a directory, not a regular file"},
        // Nobody writes the pipe: an open that waited for a writer would never end.
        BadFile{"NamedPipeInstead",
                [](const WordBase &b) {
                    QFile::remove(b.wordFile());
                    ASSERT_EQ(::mkfifo(QFile::encodeName(b.wordFile()).constData(), 0600), 0);
                },
                "Cannot open table file %1: it is a named pipe, not a regular file"},
        BadFile{"DeviceInstead",
                [](const WordBase &b) {
                    QFile::remove(b.wordFile());
                    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), b.wordFile()));
                },
                "Cannot open table file %1: it is a device, not a regular file"}),
    [](const testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// Root reads every file whatever its permissions say, so as root the program reads as nobody.
TEST(UnreadableTableFile, GivesAClearMessage)
{
    const WordBase base(WordBase::numbered(3));
    ASSERT_TRUE(QFile::setPermissions(base.wordFile(), {}));
    QStringList arguments{"opener", base.directory(), "enru.db", "numpp", "Eword"};
    if (::getuid() == 0) {
        // nobody must reach the file to be refused by it.
        ASSERT_TRUE(QFile::setPermissions(base.directory(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther));
        arguments.insert(1, "--as-nobody");
    }
    Actor opener(arguments);
    opener.waitForExit();
    ASSERT_TRUE(opener.exitedNormally()) << "the program crashed: " << opener.errors().toStdString();
    EXPECT_EQ(opener.exitCode(), 1);
    EXPECT_EQ(
        opener.errors().toStdString(),
        QStringLiteral("error: Cannot open table file %1: permission denied\n").arg(base.wordFile()).toStdString());
}

// Changing a record takes a lock in a side file beside the table file. Where a user may write
// the table but not make a file in its folder, beginning a change says what is missing.
TEST(LockFileThatCannotBeMade, GivesAClearMessage)
{
    const WordBase base(WordBase::numbered(3));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
        | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(base.wordFile(), everyone));
    QStringList arguments{"opener", base.directory(), "enru.db", "numpp", "Eword"};
    const auto folderReadable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (::getuid() == 0) {
        // Root may write in every folder; nobody may not write in root's.
        ASSERT_TRUE(QFile::setPermissions(base.directory(), folderReadable | QFile::WriteOwner));
        arguments.insert(1, "--as-nobody");
    } else {
        ASSERT_TRUE(QFile::setPermissions(base.directory(), folderReadable));
    }
    Actor opener(arguments);
    opener.waitForExit();
    QFile::setPermissions(base.directory(), folderReadable | QFile::WriteOwner);
    ASSERT_TRUE(opener.exitedNormally()) << "the program crashed: " << opener.errors().toStdString();
    EXPECT_EQ(opener.exitCode(), 1);
    EXPECT_EQ(opener.errors().toStdString(),
              QStringLiteral("error: Cannot create the lock file %1-lock: Permission denied\n")
                  .arg(base.wordFile())
                  .toStdString());
}

} // namespace
} // namespace vocab::reliability
