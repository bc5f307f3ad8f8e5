// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The per-user working directory: where it is, made whole on first use, never changed after.

#include "shared/kit/user_kit.h"

#include "shared/core/failure.h"
#include "shared/kit/testing/installed_data.h"
#include "shared/test_support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace {

using namespace vocab::kit::testing;
using vocab::kit::prepareUserKit;
using vocab::kit::userKitDirectory;
using vocab::test_support::readFile;
using vocab::test_support::writeFile;

// Sets an environment variable for the test's length.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QString &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

class UserKit : public testing::Test {
protected:
    QString dataHome() const { return QDir(m_home.path()).filePath(QStringLiteral("data")); }
    QString kit() const { return QDir(dataHome()).filePath(QStringLiteral("vocab")); }
    QStringList leftovers() const
    {
        return QDir(dataHome()).entryList({QStringLiteral("vocab-new-*")}, QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir m_home;
    ScopedVariable m_dataHome{"XDG_DATA_HOME", dataHome()};
    InstalledData m_data;
};

TEST_F(UserKit, LiesInTheDataHomeOrInTheDefaultPlaceBelowHome)
{
    EXPECT_EQ(userKitDirectory(), kit());
    const ScopedVariable home("HOME", m_home.path());
    for (const QString &unusable : {QString(), QStringLiteral(""), QStringLiteral("relative/data")}) {
        const ScopedVariable dataHome("XDG_DATA_HOME", unusable);
        EXPECT_EQ(userKitDirectory(), m_home.path() + QStringLiteral("/.local/share/vocab")) << unusable.toStdString();
    }
}

TEST_F(UserKit, FirstUseMakesItAndLaterUsesKeepAUsersChanges)
{
    EXPECT_EQ(prepareUserKit(m_data.path()), kit());
    const QString locator = QDir(kit()).filePath(QStringLiteral("alias.dat"));
    EXPECT_EQ(readFile(locator), ".\\base\r\n");
    EXPECT_EQ(baseLines(QDir(kit()).filePath(QStringLiteral("base"))), InstalledData::wordLines());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();

    writeFile(locator, "/home/me/words\r\n");
    QFile::remove(QDir(kit()).filePath(QStringLiteral("read.me")));
    EXPECT_EQ(prepareUserKit(m_data.path()), kit());
    EXPECT_EQ(readFile(locator), "/home/me/words\r\n");
    EXPECT_FALSE(QFileInfo::exists(QDir(kit()).filePath(QStringLiteral("read.me")))) << "a kit that exists was changed";
}

TEST_F(UserKit, ProgramsStartingTogetherShareOneWholeKit)
{
    std::vector<std::future<QString>> starts;
    starts.reserve(4);
    for (int program = 0; program < 4; ++program)
        starts.push_back(std::async(std::launch::async, [this] { return prepareUserKit(m_data.path()); }));
    for (std::future<QString> &start : starts)
        EXPECT_EQ(start.get(), kit());
    EXPECT_EQ(readFile(QDir(kit()).filePath(QStringLiteral("alias.dat"))), ".\\base\r\n");
    EXPECT_EQ(baseLines(QDir(kit()).filePath(QStringLiteral("base"))), InstalledData::wordLines());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(UserKit, AppearsWholeOrNotAtAll)
{
    m_data.removeWordList();
    EXPECT_THROW(prepareUserKit(m_data.path()), vocab::Failure);
    EXPECT_FALSE(QFileInfo::exists(kit()));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

} // namespace
