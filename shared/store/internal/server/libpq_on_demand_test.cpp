// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Its own test program, so that nothing run before it in the process has loaded libpq: a
// directory base, opened, read and written by name and through an alias, loads no libpq; the
// first server base loads it.

#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>

using vocab::store::Table;
using vocab::store::testing::AnyBase;
using vocab::store::testing::BaseKind;
using vocab::store::testing::defineAlias;
using vocab::store::testing::testServerSkipReason;
using vocab::store::testing::WordBase;

namespace {

// Whether a libpq of any version is among the process's loaded objects.
bool libpqLoaded()
{
    return dl_iterate_phdr(
               [](dl_phdr_info *info, size_t, void *) {
                   const char *slash = std::strrchr(info->dlpi_name, '/');
                   return int(std::strncmp(slash ? slash + 1 : info->dlpi_name, "libpq.so", 8) == 0);
               },
               nullptr)
        != 0;
}

// Opens the word table of DATABASENAME, reads every record, changes the first and adds one.
void readAndWrite(const QString &databaseName)
{
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.open();
    int read = 0;
    for (table.first(); !table.eof(); table.next())
        read += !table.fieldText(QStringLiteral("Eword")).isEmpty();
    EXPECT_EQ(read, 3);
    table.first();
    table.edit();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed"));
    table.post();
    table.append();
    table.setFieldText(QStringLiteral("Npp"), QStringLiteral("4"));
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("added"));
    table.post();
    table.refresh();
    EXPECT_EQ(table.recordCount(), 4);
}

} // namespace

TEST(LibpqOnDemand, ADirectoryBaseLoadsNoLibpqAndTheFirstServerBaseLoadsIt)
{
    ASSERT_FALSE(libpqLoaded()) << "libpq is loaded before any base is opened";
    {
        const AnyBase byPath(BaseKind::Directory, WordBase::numbered(3));
        readAndWrite(byPath.databaseName());
        const AnyBase byAlias(BaseKind::Directory, WordBase::numbered(3));
        readAndWrite(defineAlias(byAlias.databaseName()));
    }
    EXPECT_FALSE(libpqLoaded()) << "a directory base loaded libpq";

    if (const auto reason = testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    const AnyBase server(BaseKind::Server, WordBase::numbered(3));
    readAndWrite(server.databaseName());
    EXPECT_TRUE(libpqLoaded());
}
