// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/database_name.h"

#include "shared/core/failure.h"
#include "shared/store/testing/failure_of.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vocab::store;

TEST(DatabaseName, TrimsControlCharactersAndBlanksOnly)
{
    const struct {
        QString text;
        QString name;
    } cases[] = {
        {QStringLiteral("  vocbase \r\n"), QStringLiteral("vocbase")},
        {QStringLiteral("\t\x01vocbase\x1f"), QStringLiteral("vocbase")},
        {QStringLiteral("vocbase\r\nmore"), QStringLiteral("vocbase\r\nmore")},
        {QStringLiteral(" \r\n \r\n"), QString()},
        {QStringLiteral("\u00a0words\u00a0"), QStringLiteral("\u00a0words\u00a0")},
        {QStringLiteral("\u00ef\u00bb\u00bfvocbase"), QStringLiteral("\u00ef\u00bb\u00bfvocbase")},
        {QStringLiteral("база "), QStringLiteral("база")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trimDatabaseName(c.text), c.name) << c.text.toStdString();
}

TEST(DatabaseName, TellsDirectoryPathsFromAliases)
{
    const struct {
        const char *name;
        bool directory;
    } cases[] = {
        {"C:\\Words", true}, {".\\words", true}, {"a:b", true},      {"", true},          {"/home/user/words", true},
        {"./words", true},   {"words", false},   {"vocbase", false}, {"vocbase1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDirectoryPath(QString::fromUtf8(c.name)), c.directory) << c.name;
}

class AliasFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile ini(m_dir.filePath(QStringLiteral("aliases.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[aliases]\nVocBase = " + m_dir.path().toUtf8() + "\ngone = " + m_dir.path().toUtf8()
                  + "/missing\n"
                    "blank =\nblanks = \" \"\nhosts = postgresql://h1,h2:5433/db?sslmode=require\n"
                    "sent = pgsql://teacher:s3cret@school/words\n");
        ini.close();
        qputenv("VOCAB_ALIASES", ini.fileName().toUtf8());
    }
    void TearDown() override { qunsetenv("VOCAB_ALIASES"); }

    QTemporaryDir m_dir;
};

TEST_F(AliasFile, ResolvesAliasesWithoutRegardToCase)
{
    EXPECT_EQ(resolveDatabaseDirectory(QStringLiteral("vocbase")), QDir(m_dir.path()).absolutePath());
    EXPECT_EQ(resolveDatabaseDirectory(QStringLiteral("VOCBASE")), QDir(m_dir.path()).absolutePath());
}

TEST_F(AliasFile, NamesWhatWasNotFound)
{
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("nosuch"), QStringLiteral("Unknown database alias: nosuch")},
        // an alias that names nothing never stands for the current directory
        {QStringLiteral("blank"), QStringLiteral("The database alias blank in ")},
        {QStringLiteral("blanks"), QStringLiteral("The database alias blanks in ")},
        // a value that names no directory and no server may still hold a password
        {QStringLiteral("sent"), QStringLiteral("Directory not found: pgsql://teacher:***@school/words")},
        {QStringLiteral("gone"), QStringLiteral("Directory not found: ")},
        {m_dir.path() + QStringLiteral("/nowhere"), QStringLiteral("Directory not found: ")},
    };
    for (const auto &c : cases) {
        try {
            resolveDatabaseDirectory(c.name);
            ADD_FAILURE() << "resolved " << c.name.toStdString();
        } catch (const vocab::Failure &failure) {
            EXPECT_TRUE(failure.message().startsWith(c.expected)) << failure.message().toStdString();
        }
    }
}

TEST_F(AliasFile, ReadsBackslashAsSeparator)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
    QString name = m_dir.path() + QStringLiteral("\\sub");
    EXPECT_EQ(resolveDatabaseDirectory(name), QDir(m_dir.path()).absoluteFilePath(QStringLiteral("sub")));
}

TEST_F(AliasFile, KeepsAValueWithCommasWhole)
{
    EXPECT_EQ(definedAliasValue(QStringLiteral("hosts"), aliasFilePath()),
              QStringLiteral("postgresql://h1,h2:5433/db?sslmode=require"));
}

TEST(DatabaseName, MasksPasswords)
{
    const struct {
        const char *text;
        const char *masked;
    } cases[] = {
        {"postgresql://teacher:S3cret@host/db", "postgresql://teacher:***@host/db"},
        {"POSTGRES://teacher:S3c@ret@h1,h2/db?x=1", "POSTGRES://teacher:***@h1,h2/db?x=1"},
        {"postgresql://teacher@host/db", "postgresql://teacher@host/db"},
        {"postgresql://host:5432/db", "postgresql://host:5432/db"},
        {"postgresql://host/db?password=S3cret&sslmode=require", "postgresql://host/db?password=***&sslmode=require"},
        {"host=localhost dbname=x password=S3cret", "host=localhost dbname=x password=***"},
        {"host=localhost Password = 'S3 \\'cret' dbname=x", "host=localhost Password = *** dbname=x"},
        {"password='S3cret", "password=***"},
        // A quote with more text after it closes nothing: what follows may be the password.
        {"x?password='a\\'b password='S3cret", "x?password=***"},
        {"/srv/words", "/srv/words"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withPasswordsMasked(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
}

// Where the kit looked for an alias, with the user's own configuration folder in a scratch place.
class AliasFiles : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8()); }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("VOCAB_ALIASES");
    }

    QString userFile() const { return m_config.path() + QStringLiteral("/vocab/aliases.ini"); }
    void writeUserFile() const
    {
        QDir(m_config.path()).mkpath(QStringLiteral("vocab"));
        QFile ini(userFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[aliases]\nother = /srv/words\n");
    }

    QTemporaryDir m_config;
};

TEST_F(AliasFiles, AnUnknownAliasNamesTheFilesLookedInAndWhetherTheyExist)
{
    const QString system = QStringLiteral("/etc/vocab/aliases.ini");
    const bool systemExists = QFileInfo::exists(system);
    const QString ending = QStringLiteral(
        ": define it in section [aliases] of %1 as \"x = <directory or server address>\"");
    const struct {
        const char *what;
        bool userFile;
        const char *environment; // $VOCAB_ALIASES relative to the configuration folder
        QString expected;
    } cases[] = {
        {"the user's file", true, nullptr,
         QStringLiteral("Unknown database alias: x (not defined in %1; %2 is read only when that file does not exist)")
                 .arg(userFile(), system)
             + ending.arg(userFile())},
        {"no user's file", false, nullptr,
         (systemExists ? QStringLiteral("Unknown database alias: x (not defined in %2; %1 does not exist)")
                       : QStringLiteral("Unknown database alias: x (no alias file: neither %1 nor %2 exists)"))
                 .arg(userFile(), system)
             + ending.arg(systemExists ? system : userFile())},
        {"$VOCAB_ALIASES", true, "vocab/aliases.ini",
         QStringLiteral("Unknown database alias: x (not defined in %1, the file $VOCAB_ALIASES names)").arg(userFile())
             + ending.arg(userFile())},
        {"$VOCAB_ALIASES missing", true, "none.ini",
         QStringLiteral("Unknown database alias: x (%1/none.ini, the file $VOCAB_ALIASES names, does not exist)")
                 .arg(m_config.path())
             + ending.arg(m_config.path() + QStringLiteral("/none.ini"))},
    };
    for (const auto &c : cases) {
        QFile::remove(userFile());
        if (c.userFile)
            writeUserFile();
        if (c.environment)
            qputenv("VOCAB_ALIASES", (m_config.path() + QLatin1Char('/') + QLatin1String(c.environment)).toUtf8());
        else
            qunsetenv("VOCAB_ALIASES");
        EXPECT_EQ(vocab::store::testing::failureOf([] { aliasValue(QStringLiteral("x")); }), c.expected) << c.what;
    }
}
