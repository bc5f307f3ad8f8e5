// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/table.h"

#include "shared/core/failure.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/paradox_writer.h"
#include "shared/store/testing/word_base.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vocab::Failure;
using vocab::store::Table;

// A word base still in the former Paradox format: the open says what the file is and how to
// convert it, instead of SQLite's "file is not a database".
TEST(ParadoxTable, OpenNamesTheFileAndTheMigrateCommand)
{
    struct Case {
        const char *fileName;
        const char *tableName;
    };
    for (const Case &c : {Case{"ENRU.DB", "enru.db"}, Case{"blum.db", "blum.db"}}) {
        SCOPED_TRACE(c.fileName);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QLatin1String(c.fileName));
        if (QLatin1String(c.tableName) == QLatin1String("blum.db"))
            vocab::store::testing::writeParadoxOptionTable(path, QStringLiteral("Y"));
        else
            vocab::store::testing::writeParadoxWordTable(path, 1251,
                                                         {{1, QStringLiteral("cat"), QStringLiteral("кот"), {}}});

        Table table(QStringLiteral("Table1"));
        table.setDatabaseName(dir.path());
        table.setTableName(QLatin1String(c.tableName));
        try {
            table.open();
            FAIL() << "a Paradox table opened";
        } catch (const Failure &failure) {
            const QString expected = QDir::toNativeSeparators(path)
                + QStringLiteral(" is a Paradox table: convert it with voctool migrate ")
                + QDir::toNativeSeparators(dir.path()) + QStringLiteral(" NEW_DIR");
            EXPECT_TRUE(failure.message().startsWith(expected)) << failure.message().toStdString();
        }
        EXPECT_FALSE(table.isOpen());
    }
}

// The checks of a file that opened once are made again when another file is put at its path.
TEST(ParadoxTable, PutWhereAWordTableWasItIsRefusedAtTheNextOpen)
{
    vocab::store::testing::WordBase base(vocab::store::testing::WordBase::numbered(1));
    vocab::store::testing::backdate(base.wordFile());
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("enru.db"));
    table.open();
    table.close();

    QTemporaryDir other;
    const QString paradox = QDir(other.path()).filePath(QStringLiteral("enru.db"));
    vocab::store::testing::writeParadoxWordTable(paradox, 1251,
                                                 {{1, QStringLiteral("cat"), QStringLiteral("кот"), {}}});
    vocab::store::testing::putFileAt(paradox, base.wordFile(), false);
    EXPECT_TRUE(vocab::store::testing::failureOf([&] { table.open(); }).contains(QStringLiteral("is a Paradox table")));
    EXPECT_FALSE(table.isOpen());
}
