// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/binding.h"

#include "shared/core/failure.h"
#include "shared/frame/testing/application.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/store/table.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vocab::store::Table;

class BindingTest : public testing::Test {
protected:
    void SetUp() override
    {
        vocab::frame::testing::ensureApplication();
        m_memo = std::make_unique<vocab::frame::Memo>();
        m_word.setDatabaseName("vocbase");
        m_word.setTableName("enru.DB");
        m_option.setDatabaseName("vocbase");
        m_option.setTableName("blum.db");
    }

    QString writeLocator(const QByteArray &content)
    {
        m_dir.writeFile("alias.dat", content);
        return m_dir.filePath("alias.dat");
    }

    void bind(const QString &locator)
    {
        vocab::frame::bindTables(*m_memo, locator, {{&m_word, "enru.db"}, {&m_option, "blum.db"}});
    }

    vocab::frame::testing::ProgramDirectory m_dir;
    std::unique_ptr<vocab::frame::Memo> m_memo;
    Table m_word{"Table1"};
    Table m_option{"Table2"};
};

struct NameCase {
    QByteArray locator;
    QString databaseName;
};

class BindingNameTest : public BindingTest, public testing::WithParamInterface<NameCase> {};

TEST_P(BindingNameTest, GivesEveryTableTheTrimmedTextAndItsTableName)
{
    bind(writeLocator(GetParam().locator));
    EXPECT_EQ(m_word.databaseName(), GetParam().databaseName);
    EXPECT_EQ(m_option.databaseName(), GetParam().databaseName);
    EXPECT_EQ(m_word.tableName(), "enru.db");
    EXPECT_EQ(m_option.tableName(), "blum.db");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BindingNameTest,
    testing::Values(NameCase{"  vocbase \r\n", "vocbase"}, NameCase{"\t\x01words\n", "words"},
                    NameCase{"vocbase\nsecond line\n", "vocbase\r\nsecond line"}, NameCase{" \r\n \n", ""},
                    NameCase{"C:\\Words", "C:\\Words"}, NameCase{QByteArray("vocbase\0rest", 12), "vocbase"},
                    NameCase{"\xEF\xBB\xBFvocbase", QString::fromUtf8("\xD0\xBF\xC2\xBB\xD1\x97vocbase")},
                    NameCase{"\xA0\xF1\xEB\xEE\xE2\xE0 ", QString::fromUtf8("\xC2\xA0слова")}));

TEST_F(BindingTest, KeepsTheFileTextInTheMemo)
{
    bind(writeLocator("vocbase\n"));
    EXPECT_EQ(m_memo->text(), "vocbase\r\n");
}

TEST_F(BindingTest, AMissingLocatorFileLeavesEveryTableAsItWas)
{
    const QString missing = m_dir.filePath("alias.dat");
    try {
        bind(missing);
        FAIL() << "bound without a locator file";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), "Cannot open file " + missing);
    }
    EXPECT_EQ(m_word.databaseName(), "vocbase");
    EXPECT_EQ(m_word.tableName(), "enru.DB");
    EXPECT_EQ(m_option.tableName(), "blum.db");
}

} // namespace
