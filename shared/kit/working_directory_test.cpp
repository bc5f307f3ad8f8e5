// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Laying out a working directory: everything a program reads from it, and nothing of a user's
// own replaced.

#include "shared/kit/working_directory.h"

#include "shared/core/failure.h"
#include "shared/core/memo_text.h"
#include "shared/kit/testing/installed_data.h"
#include "shared/store/database_name.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace vocab::kit::testing;
using vocab::kit::layOutWorkingDirectory;
using vocab::test_support::readFile;
using vocab::test_support::writeFile;

class WorkingDirectory : public testing::Test {
protected:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString directory() const { return path(QStringLiteral("kit")); }
    QString inKit(const QString &name) const { return QDir(directory()).filePath(name); }

    InstalledData m_data;
    QTemporaryDir m_dir;
};

TEST_F(WorkingDirectory, NewOneHoldsHelpPicturesAndABaseMadeFromTheSampleList)
{
    layOutWorkingDirectory(directory(), m_data.path());
    EXPECT_EQ(readFile(inKit("read.me")), InstalledData::readMe());
    for (int number = 0; number < 32; ++number)
        EXPECT_EQ(readFile(inKit(QStringLiteral("shapes/%1.jpg").arg(number))),
                  "picture " + QByteArray::number(number));
    EXPECT_EQ(readFile(inKit("alias.dat")), ".\\base\r\n");
    EXPECT_EQ(baseLines(inKit("base")), InstalledData::wordLines());
    EXPECT_TRUE(QFileInfo::exists(inKit("base/blum.db")));
}

TEST_F(WorkingDirectory, ItsLocatorNamesItsBaseForAProgramStartedThere)
{
    layOutWorkingDirectory(directory(), m_data.path());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory()));
    const QString name = vocab::store::trimDatabaseName(vocab::loadMemoText(QStringLiteral("alias.dat")));
    const QString resolved = vocab::store::resolveDatabaseDirectory(name);
    QDir::setCurrent(previous);
    EXPECT_EQ(QFileInfo(resolved).canonicalFilePath(), QFileInfo(inKit("base")).canonicalFilePath());
}

TEST_F(WorkingDirectory, KeepsAUsersOwnFilesAndAddsOnlyWhatIsMissing)
{
    ASSERT_TRUE(QDir().mkpath(inKit("shapes")));
    writeFile(inKit("alias.dat"), "/home/me/words\r\n");
    writeFile(inKit("read.me"), "my notes");
    writeFile(inKit("shapes/7.jpg"), "my picture");
    layOutWorkingDirectory(directory(), m_data.path());
    EXPECT_EQ(readFile(inKit("alias.dat")), "/home/me/words\r\n");
    EXPECT_EQ(readFile(inKit("read.me")), "my notes");
    EXPECT_EQ(readFile(inKit("shapes/7.jpg")), "my picture");
    EXPECT_EQ(readFile(inKit("shapes/8.jpg")), "picture 8");
    EXPECT_FALSE(QFileInfo::exists(inKit("base"))) << "a base was made although alias.dat names another";
}

TEST_F(WorkingDirectory, KeepsAnExistingBaseOfItsOwnAndNamesIt)
{
    const vocab::store::testing::WordBase own(vocab::store::testing::WordBase::numbered(5));
    ASSERT_TRUE(QDir().mkpath(directory()));
    ASSERT_TRUE(QDir().rename(own.directory(), inKit("base")));
    const QByteArray before = baseLines(inKit("base"));
    layOutWorkingDirectory(directory(), m_data.path());
    EXPECT_EQ(baseLines(inKit("base")), before);
    EXPECT_EQ(readFile(inKit("alias.dat")), ".\\base\r\n");
}

TEST_F(WorkingDirectory, NamesAGivenBaseInsteadOfTheSample)
{
    const vocab::store::testing::WordBase given(vocab::store::testing::WordBase::numbered(5));
    layOutWorkingDirectory(directory(), m_data.path(), given.directory());
    EXPECT_EQ(readFile(inKit("alias.dat")), QDir(given.directory()).absolutePath().toUtf8() + "\r\n");
    EXPECT_FALSE(QFileInfo::exists(inKit("base")));
    EXPECT_EQ(readFile(inKit("read.me")), InstalledData::readMe());
}

TEST_F(WorkingDirectory, RefusesAGivenBaseWithoutWordTableOrOverAUsersLocator)
{
    EXPECT_THROW(layOutWorkingDirectory(directory(), m_data.path(), path("nothing")), vocab::Failure);
    EXPECT_FALSE(QFileInfo::exists(directory())) << "something was made for a base that is not one";

    const vocab::store::testing::WordBase given;
    ASSERT_TRUE(QDir().mkpath(directory()));
    writeFile(inKit("alias.dat"), "vocbase\r\n");
    EXPECT_THROW(layOutWorkingDirectory(directory(), m_data.path(), given.directory()), vocab::Failure);
    EXPECT_EQ(readFile(inKit("alias.dat")), "vocbase\r\n");
}

TEST_F(WorkingDirectory, ABaseThatCannotBeFilledLeavesNoWordTableAndNoLocator)
{
    writeFile(QDir(m_data.path()).filePath("words.tsv"), "1\tcat\tкошка\t\nnot a number\tdog\tсобака\t\n");
    EXPECT_THROW(layOutWorkingDirectory(directory(), m_data.path()), vocab::Failure);
    EXPECT_FALSE(QFileInfo::exists(inKit("base/enru.db")));
    EXPECT_FALSE(QFileInfo::exists(inKit("alias.dat")));
}

} // namespace
