// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Word tables indexed in the earlier order, as older versions of the kit left them, reached by
// the store's writers.

#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/draw_buckets.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/earlier_order.h"
#include "shared/store/testing/word_base.h"
#include "shared/store/word_base.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vocab::store::Table;
using vocab::store::testing::WordBase;

// Zulu, Éclair, eel, dog: the earlier order put Éclair after Zulu.
struct EarlierBase {
    EarlierBase()
    {
        vocab::store::sql::Database db(base.wordFile(), false);
        vocab::store::testing::registerEarlierOrder(db.handle());
        db.exec(QStringLiteral("REINDEX vocab_nocase; PRAGMA user_version = 0"));
    }

    QString query(const QString &sql) const
    {
        vocab::store::sql::Database db(base.wordFile(), true);
        vocab::store::sql::Statement statement(db, sql);
        statement.step();
        return statement.columnText(0);
    }

    WordBase base{
        {{1, "Zulu", "зулу", ""}, {2, "Éclair", "éclair", ""}, {3, "eel", "угорь", ""}, {4, "dog", "собака", ""}}};
};

// Opens the word table at record Npp 2, Éclair.
void openAtEclair(Table &table, const WordBase &base, bool readOnly)
{
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.setReadOnly(readOnly);
    table.open();
    table.next();
}

} // namespace

TEST(CollationVersion, AWriterRebuildsIndexesInTheEarlierOrderBeforeItWrites)
{
    const struct {
        const char *writer;
        std::function<void(const WordBase &)> change;
    } cases[] = {
        {"the table, opened for writing",
         [](const WordBase &base) {
             Table table(QStringLiteral("Table1"));
             openAtEclair(table, base, false);
             table.edit();
             table.setFieldText(QStringLiteral("Eword"), QStringLiteral("Éclairs"));
             table.setFieldText(QStringLiteral("Rword"), QStringLiteral("эклеры"));
             table.post();
         }},
        {"the tools' change of words",
         [](const WordBase &base) {
             vocab::store::openWordBase(base.directory())
                 ->changeWords({{2, QStringLiteral("Éclairs"), QStringLiteral("эклеры"), QString()}}, {});
         }},
    };
    for (const auto &c : cases) {
        const EarlierBase earlier;
        ASSERT_NE(earlier.query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        c.change(earlier.base); // a change of Éclair's entries fails "malformed" on the earlier order
        EXPECT_EQ(earlier.query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok")) << c.writer;
        EXPECT_EQ(earlier.query(QStringLiteral("PRAGMA user_version")),
                  QString::number(vocab::store::kDrawBucketsVersion))
            << c.writer;
        EXPECT_EQ(earlier.query(QStringLiteral("SELECT Rword FROM enru WHERE Npp = 2")), QStringLiteral("эклеры"))
            << c.writer;
    }
}

TEST(CollationVersion, AReaderLeavesTheFileAsItIs)
{
    const EarlierBase earlier;
    Table table(QStringLiteral("Table1"));
    openAtEclair(table, earlier.base, true);
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("Éclair"));
    table.close();
    EXPECT_EQ(earlier.query(QStringLiteral("PRAGMA user_version")), QStringLiteral("0"));
}
