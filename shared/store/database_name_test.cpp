#include "shared/store/database_name.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFile>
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
        {"C:\\Words", true}, {".\\words", true}, {"a:b", true}, {"", true},
        {"/home/user/words", true}, {"./words", true},
        {"words", false}, {"vocbase", false}, {"vocbase1", false},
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
        ini.write("[aliases]\nVocBase = " + m_dir.path().toUtf8() + "\ngone = " + m_dir.path().toUtf8() + "/missing\n");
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
