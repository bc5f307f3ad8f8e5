// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_schema.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"

#include <gtest/gtest.h>

#include <random>

using vocab::store::Table;
using vocab::store::WordRecord;
using vocab::store::pg::Connection;
using vocab::store::pg::createServerOptionTable;
using vocab::store::pg::createServerWordTable;
using vocab::store::pg::insertServerWords;
using vocab::store::pg::serverIndexOrder;
using vocab::store::testing::AnyBase;
using vocab::store::testing::BaseKind;
using vocab::store::testing::failureOf;
using vocab::store::testing::ServerTest;
using vocab::store::testing::WordBase;

namespace {

// Words where a case-blind order can go wrong: case pairs in Latin and Cyrillic, Ё against Е
// and Ж, the Cyrillic letters outside А..Я, punctuation between the Latin cases, letters no
// rule folds, characters outside the BMP, control characters after е, prefixes, accents.
const QStringList kTrickyWords = {
    QString(), "a", "A", "ab", "Ab", "aB", "abc", "b", "Z", "z", "[", "_", "`", "{", "0", "9", " ", "a b", "Alpha",
    "alpha2", "beta", "BETA0", "Еда", "ель", "ёж", "Жук", "Е", "е", "Ё", "ё", "ея", "еЯ", "ёа", "ее", "её", "ёе", "ёё",
    "Ж", "ж", "Ѐ", "ѐ", "Ђ", "ђ", "Џ", "џ", "Я", "я", "а", "А", "ъ", "Ъ", "É", "é", "ß", "Ω", "ω", "😀", "a😀", "Ёжик",
    "ЁЖ", "Ёж", "чай ёлка", "мать, матушка", "[ˈmʌðə]", "[sʌn]", "tea, black", "Ежевика", "ЁЛКА", "кот", "пёс", "Ґ",
    "ґ", "Є", "є", "Ї", "ї", "Ў", "ў", QStringLiteral("е\u0001"), QStringLiteral("е\u0002"), QStringLiteral("ё\u0001"),
    QStringLiteral("Е\u0002ж"),
    // accented letters outside Windows-1251 with their base letter; Й and Ё stay whole
    "Éclair", "eclair", "Zulu", QStringLiteral("e\u0301clair"), "Ώρα", "ωρα", "Ӓ", "ѝ", "Ѝ", "й",
    QStringLiteral("и\u0306"), QStringLiteral("\u0345"), QStringLiteral("а\u0345"), "Ǆ", "ǆ", "𝄞", "한", "naïve",
    "ÆSIR"};

// Every tricky word in every text field, against a different word in each; Npp repeats and is
// sometimes blank, so ties are broken by the record's place.
std::vector<WordRecord> trickyRecords()
{
    std::vector<WordRecord> records;
    const int n = int(kTrickyWords.size());
    records.reserve(n);
    for (int i = 0; i < n; ++i)
        records.push_back({i % 7 == 0 ? std::nullopt : std::optional<std::int32_t>(i % 11 - 3), kTrickyWords[i],
                           kTrickyWords[(i * 5 + 3) % n], kTrickyWords[(i * 7 + 1) % n]});
    return records;
}

// Words of up to six characters drawn from the tricky characters, with a fixed seed.
std::vector<WordRecord> generatedRecords(int count)
{
    const QStringList letters = {"a",
                                 "A",
                                 "z",
                                 "Z",
                                 "_",
                                 "[",
                                 "`",
                                 "{",
                                 " ",
                                 "0",
                                 "е",
                                 "Е",
                                 "ё",
                                 "Ё",
                                 "ж",
                                 "Ж",
                                 "я",
                                 "Я",
                                 "а",
                                 "А",
                                 "ѐ",
                                 "Ѐ",
                                 "ђ",
                                 "Ђ",
                                 "Ґ",
                                 "ґ",
                                 "é",
                                 "É",
                                 "й",
                                 "Ώ",
                                 "😀",
                                 QStringLiteral("\u0301"),
                                 QStringLiteral("\u0001"),
                                 QStringLiteral("\u0002")};
    std::mt19937 random(2026);
    auto word = [&] {
        QString text;
        for (int length = int(random() % 7); length > 0; --length)
            text += letters[int(random() % letters.size())];
        return text;
    };
    std::vector<WordRecord> records;
    for (int i = 0; i < count; ++i) {
        const int npp = int(random() % 30) - 5;
        records.push_back({npp < 0 ? std::nullopt : std::optional<std::int32_t>(npp), word(), word(), word()});
    }
    return records;
}

QString describe(const QVariant &npp, const QVariant &english, const QVariant &russian, const QVariant &transcription)
{
    return QStringList{npp.isValid() ? npp.toString() : QStringLiteral("-"), english.toString(), russian.toString(),
                       transcription.toString()}
        .join(u'|');
}

// The records as a table walks them in the order of INDEX (empty: its own order).
QStringList tableOrder(const QString &databaseName, const QString &index)
{
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(index);
    table.open();
    QStringList seen;
    for (table.first(); !table.eof(); table.next())
        seen << describe(table.fieldValue(QStringLiteral("Npp")), table.fieldValue(QStringLiteral("Eword")),
                         table.fieldValue(QStringLiteral("Rword")), table.fieldValue(QStringLiteral("Trans")));
    return seen;
}

QStringList serverOrder(const Connection &connection, const QString &index)
{
    const QString order = index.isEmpty() ? QStringLiteral("id")
                                          : serverIndexOrder(connection, QStringLiteral("enru"), index);
    const auto rows = connection.exec(
        QStringLiteral("walk"),
        QStringLiteral("SELECT \"Npp\", \"Eword\", \"Rword\", \"Trans\" FROM enru ORDER BY ") + order);
    QStringList seen;
    for (int row = 0; row < rows.rowCount(); ++row)
        seen << describe(rows.value(row, 0), rows.value(row, 1), rows.value(row, 2), rows.value(row, 3));
    return seen;
}

class ServerSchema : public ServerTest {};

const QString kIndexes[] = {"numpp", "er", "re", "transcr", ""};

// The same records in the same order on both kinds: as the server's index walks them, and as
// a table on a server alias does.
void expectSameOrders(const Connection &connection, const std::vector<WordRecord> &records)
{
    WordBase base(records);
    createServerWordTable(connection);
    insertServerWords(connection, records);
    const AnyBase server(BaseKind::Server, records);
    for (const QString &index : kIndexes) {
        const QStringList expected = tableOrder(base.directory(), index);
        ASSERT_EQ(expected.size(), qsizetype(records.size()));
        EXPECT_EQ(serverOrder(connection, index), expected) << "index " << index.toStdString();
        EXPECT_EQ(tableOrder(server.databaseName(), index), expected)
            << "a table on the server, index " << index.toStdString();
    }
}

} // namespace

TEST_F(ServerSchema, EachIndexOrdersAsTheDirectoryBaseDoes)
{
    expectSameOrders(Connection(database().connectionString()), trickyRecords());
}

TEST_F(ServerSchema, GeneratedWordsOrderAsOnTheDirectoryBase)
{
    expectSameOrders(Connection(database().connectionString()), generatedRecords(1500));
}

TEST_F(ServerSchema, TheOrderOfEachIndexIsServedByTheIndex)
{
    const Connection connection(database().connectionString());
    createServerWordTable(connection);
    connection.exec(QStringLiteral("plan"), QStringLiteral("SET enable_sort = off"));
    for (const char *name : {"numpp", "er", "re", "transcr"}) {
        const QString index = QString::fromUtf8(name);
        const auto plan = connection.exec(QStringLiteral("plan"),
                                          QStringLiteral("EXPLAIN SELECT * FROM enru ORDER BY ")
                                              + serverIndexOrder(connection, QStringLiteral("enru"), index));
        EXPECT_TRUE(plan.text(0, 0).contains(QStringLiteral("Index Scan using %1 on enru").arg(index)))
            << plan.text(0, 0).toStdString();
    }
}

TEST_F(ServerSchema, TablesAreMadeOnceAndAMissingIndexIsNamed)
{
    const Connection connection(database().connectionString());
    createServerWordTable(connection);
    createServerOptionTable(connection);
    EXPECT_EQ(failureOf([&] { createServerWordTable(connection); }),
              QStringLiteral("Cannot create the word table on the server: relation \"enru\" already exists"));
    EXPECT_EQ(failureOf([&] { createServerOptionTable(connection); }),
              QStringLiteral("Cannot create the option table on the server: relation \"blum\" already exists"));
    EXPECT_EQ(failureOf([&] { serverIndexOrder(connection, QStringLiteral("enru"), QStringLiteral("nosuch")); }),
              QStringLiteral("Index not found: nosuch (in enru on the server)"));
    EXPECT_EQ(serverIndexOrder(connection, QStringLiteral("enru"), QStringLiteral("NUMPP")),
              QStringLiteral("\"Npp\" NULLS FIRST, id NULLS LAST"));
}

TEST_F(ServerSchema, AFailedInsertLeavesNoRecord)
{
    const Connection connection(database().connectionString());
    createServerWordTable(connection);
    std::vector<WordRecord> records = WordBase::numbered(3);
    records[2].english = QString(300, u'x'); // wider than the field
    EXPECT_TRUE(failureOf([&] {
                    insertServerWords(connection, records);
                }).startsWith(u"Cannot add words to the server's word table: "));
    EXPECT_EQ(connection.exec(QStringLiteral("count"), QStringLiteral("SELECT count(*) FROM enru")).integer(0, 0), 0);
}
