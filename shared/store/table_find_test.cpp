// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding records: the prefix seek on the current index in each of the four orders, and the
// contains-search over a run of records in either direction, and the look into another order.

#include "shared/store/table.h"

#include "shared/core/failure.h"
#include "shared/store/testing/any_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using vocab::store::Table;
using vocab::store::WordRecord;
using vocab::store::testing::AnyBase;
using vocab::store::testing::BaseKind;

namespace {

const std::vector<WordRecord> kWords = {
    {120, QStringLiteral("Banana"), QStringLiteral("банан"), QStringLiteral("[bəˈnɑːnə]")},
    {13, QStringLiteral("apple"), QStringLiteral("Яблоко"), QStringLiteral("[ˈæpl]")},
    {1200, QStringLiteral("bank"), QStringLiteral("Ёлка"), QStringLiteral("[bæŋk]")},
    {5, QStringLiteral("fir"), QStringLiteral("ель"), QStringLiteral("[fɜː]")},
    {7, QStringLiteral("beetle"), QStringLiteral("жук"), QStringLiteral("[ˈbiːtl]")},
    {3, QString(), QStringLiteral("пусто"), QString()},
};

class TableFind : public vocab::store::testing::AnyBaseTest {
protected:
    // The English word of the record that findPrefix finds in the order INDEX, "-" for none.
    QString found(const QString &index, const QString &prefix)
    {
        table.close();
        table.setIndexName(index);
        table.open();
        const std::int64_t position = table.findPrefix(prefix);
        if (position < 0)
            return QStringLiteral("-");
        table.moveTo(position);
        return table.fieldValue(QStringLiteral("Eword")).toString();
    }

    std::unique_ptr<AnyBase> base;
    Table table{QStringLiteral("Table1")};

    void SetUp() override
    {
        AnyBaseTest::SetUp();
        if (IsSkipped())
            return;
        base = makeBase(kWords);
        table.setDatabaseName(base->databaseName());
        table.setTableName(QStringLiteral("enru.db"));
    }
};

TEST_P(TableFind, PrefixSeeksTheFirstRecordOfTheCurrentOrderThatBeginsWithTheText)
{
    struct Case {
        const char *index;
        const char *prefix;
        const char *english;
    };
    const Case cases[] = {
        {"er", "BAN", "Banana"}, // case-blind, the first of two
        {"er", "bank", "bank"},
        {"er", "banks", "-"},
        {"er", "c", "-"},     // between keys, nothing begins so
        {"re", "я", "apple"}, // Cyrillic, case-blind
        {"re", "Е", "fir"},   // Е does not match Ё
        {"re", "ё", "bank"},  // Ё sorts after Е and is found on its own
        {"re", "ж", "beetle"},
        {"re", "бананы", "-"},
        {"transcr", "[B", "bank"}, // æ sorts before ə
        {"numpp", "1", "apple"},   // 13 comes before 120 and 1200
        {"numpp", "12", "Banana"}, // 120 before 1200
        {"numpp", "120", "Banana"},
        {"numpp", "1200", "bank"},
        {"numpp", "3", ""}, // a record with a blank English word
        {"numpp", "0", "-"},
        {"numpp", "05", "-"},
        {"numpp", "x", "-"},
        {"numpp", "-5", "-"},
        {"numpp", "99999999999999999999", "-"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(found(QString::fromUtf8(c.index), QString::fromUtf8(c.prefix)), QString::fromUtf8(c.english))
            << c.index << " " << c.prefix;
    }
}

class TableFindLong : public vocab::store::testing::AnyBaseTest {};

// A table long enough that positions are counted from milestones along the index, with runs of
// equal and of blank keys across them; the oracle is the order as a walk from the first record
// reads it.
TEST_P(TableFindLong, PrefixPositionsAgreeWithTheWalkOfTheWholeOrder)
{
    std::vector<WordRecord> records;
    for (int i = 1; i <= 9000; ++i) {
        records.push_back({i, i <= 5000 ? QStringLiteral("dup") : QStringLiteral("w%1").arg(i),
                           QStringLiteral("слово%1").arg(i), i % 2 ? QString() : QStringLiteral("[x%1]").arg(i)});
    }
    const auto base = makeBase(records);
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(base->databaseName());
    table.setTableName(QStringLiteral("enru.db"));
    struct Case {
        const char *index;
        int field;
        const char *prefix;
    };
    const Case cases[] = {
        {"er", 1, "dup"},     {"er", 1, "w9000"}, {"er", 1, "w5001"},   {"er", 1, "w7"},       {"numpp", 0, "8193"},
        {"numpp", 0, "4096"}, {"numpp", 0, "9"},  {"transcr", 3, "[x"}, {"transcr", 3, "[x8"}, {"re", 2, "слово9"},
    };
    for (const Case &c : cases) {
        table.close();
        table.setIndexName(QString::fromUtf8(c.index));
        table.open();
        const QString prefix = QString::fromUtf8(c.prefix);
        const auto all = table.rows(0, 9000);
        const auto first = std::find_if(all.begin(), all.end(), [&](const std::vector<QVariant> &row) {
            return row[size_t(c.field)].toString().startsWith(prefix);
        });
        ASSERT_NE(first, all.end()) << c.index << " " << c.prefix;
        EXPECT_EQ(table.findPrefix(prefix), first - all.begin()) << c.index << " " << c.prefix;
    }
}

// The position of a key, from below the first key to beyond the last, against the walk of the
// whole order: the records in front of the first one not below it.
TEST_P(TableFindLong, KeyPositionsCountTheRecordsBelowTheKey)
{
    std::vector<WordRecord> records;
    for (int i = 1; i <= 9000; ++i)
        records.push_back({i * 2, QStringLiteral("w%1").arg(i), QStringLiteral("слово%1").arg(i), QString()});
    const auto base = makeBase(records);
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(base->databaseName());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.open();
    const auto all = table.rows(0, 9000);
    for (const qlonglong key : {-5LL, 0LL, 2LL, 3LL, 8192LL, 8193LL, 16385LL, 18000LL, 18001LL, 40000LL}) {
        const auto below = std::count_if(all.begin(), all.end(),
                                         [&](const std::vector<QVariant> &row) { return row[0].toLongLong() < key; });
        EXPECT_EQ(table.positionOfKey(key), below) << key;
    }
    // A text key compares as its index does: without regard to case.
    table.close();
    table.setIndexName(QStringLiteral("er"));
    table.open();
    EXPECT_EQ(table.positionOfKey(QStringLiteral("W1")), 0);
    EXPECT_EQ(table.positionOfKey(QStringLiteral("W1000")), table.findPrefix(QStringLiteral("w1000")));
    EXPECT_EQ(table.positionOfKey(QStringLiteral("x")), 9000);
}

TEST_P(TableFind, ContainsSearchLooksInEveryGivenFieldInEitherDirectionWithinTheRun)
{
    table.setIndexName(QStringLiteral("numpp")); // 3 5 7 13 120 1200
    table.open();
    const QStringList fields{"Npp", "Eword", "Rword", "Trans"};
    EXPECT_EQ(table.findContaining(QStringLiteral("AN"), fields, 0, 10, true), 4);  // Banana
    EXPECT_EQ(table.findContaining(QStringLiteral("an"), fields, 5, 10, false), 5); // bank itself
    EXPECT_EQ(table.findContaining(QStringLiteral("an"), fields, 3, 10, false), -1);
    EXPECT_EQ(table.findContaining(QStringLiteral("ЛК"), fields, 0, 10, true), 5); // Ёлка
    EXPECT_EQ(table.findContaining(QStringLiteral("ел"), fields, 0, 10, true), 1); // ель, not ёлка
    EXPECT_EQ(table.findContaining(QStringLiteral("ёл"), fields, 0, 10, true), 5);
    EXPECT_EQ(table.findContaining(QStringLiteral("ˈæ"), fields, 0, 10, true), 3);
    EXPECT_EQ(table.findContaining(QStringLiteral("20"), fields, 0, 10, true), 4);  // 120
    EXPECT_EQ(table.findContaining(QStringLiteral("an"), fields, 0, 4, true), -1);  // the run ends before
    EXPECT_EQ(table.findContaining(QStringLiteral("an"), fields, 6, 10, true), -1); // past the end
    EXPECT_EQ(table.findContaining(QStringLiteral("an"), {"Nope", "Rword"}, 0, 10, true), -1);
    EXPECT_EQ(table.findContaining(QStringLiteral("АН"), {"Nope", "Rword"}, 0, 10, true), 4);
}

// The positions that the search in order finds, record by record: what every faster way of
// finding them must give.
std::vector<std::int64_t> positionsFoundInOrder(const Table &table, const QString &text, const QStringList &fields)
{
    std::vector<std::int64_t> positions;
    for (std::int64_t position = 0; position < table.recordCount(); ++position) {
        if (table.findContaining(text, fields, position, 1, true) == position)
            positions.push_back(position);
    }
    return positions;
}

TEST_P(TableFind, AllMatchesAtOnceAreTheRecordsTheSearchInOrderFindsInEachOrder)
{
    // Stored as other SQLite tools may store them: a number in a text field, a text in Npp,
    // bytes that are no UTF-8, a byte-order mark in front.
    if (base->kind() == BaseKind::Directory) {
        base->runAsOtherProgram(QStringLiteral(
            "INSERT INTO enru VALUES ('x120', 4200, CAST(x'C3A9C3' AS TEXT), CAST(x'EFBBBF616E' AS TEXT))"));
        base->runAsOtherProgram(QStringLiteral("INSERT INTO enru VALUES (9, 'Élan', 'ЁЖИК', 'ѐ')"));
    }
    const QStringList fields{"Npp", "Eword", "Rword", "Trans"};
    const QString texts[] = {"an", "AN",  "ан", "ЛК", "ел",       "ёл",     "Ё",  "е",     "ˈæ", "20",
                             "42", "120", "e",  "É",  "\uFEFFan", "\uFFFD", "zz", "банан", "[",  "ː"};
    for (const char *index : {"numpp", "er", "re", "transcr"}) {
        table.close();
        table.setIndexName(QString::fromLatin1(index));
        table.open();
        for (const QString &text : texts) {
            const std::vector<std::int64_t> inOrder = positionsFoundInOrder(table, text, fields);
            const std::optional<std::vector<std::int64_t>> atOnce = table.positionsContaining(text, fields, 64);
            if (base->kind() == BaseKind::Server) {
                EXPECT_EQ(atOnce, std::nullopt) << "a server base is searched in order";
                continue;
            }
            // Keys that a QString mends (the bytes in "re" and "transcr") cannot be counted from:
            // where one is in the way, the search goes in order.
            const bool mendedKeys = QByteArray(index) == "re" || QByteArray(index) == "transcr";
            if (!mendedKeys) {
                ASSERT_TRUE(atOnce) << index << " " << text.toStdString();
            }
            if (atOnce) {
                EXPECT_EQ(*atOnce, inOrder) << index << " " << text.toStdString();
            }
            if (inOrder.size() > 1) {
                EXPECT_EQ(table.positionsContaining(text, fields, inOrder.size() - 1), std::nullopt)
                    << text.toStdString();
            }
        }
        if (base->kind() == BaseKind::Directory && QByteArray(index) == "numpp") {
            EXPECT_EQ(table.positionsContaining(QStringLiteral("АН"), {"Nope", "Rword"}, 64),
                      positionsFoundInOrder(table, QStringLiteral("АН"), {"Rword"}));
        }
    }
}

TEST_P(TableFind, AnotherOrderGivesItsLastRecordAndAKeyWithoutMovingTheCurrentOne)
{
    table.setIndexName(QStringLiteral("re"));
    table.open();
    table.moveTo(2);
    const QString current = table.fieldText(QStringLiteral("Eword"));
    const QStringList fields = table.fieldNames();
    const auto english = [&](const std::optional<std::vector<QVariant>> &values) {
        return values ? values->at(size_t(fields.indexOf(QStringLiteral("Eword")))).toString() : QStringLiteral("-");
    };
    const auto last = table.lastIn(QStringLiteral("numpp"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->at(size_t(fields.indexOf(QStringLiteral("Npp")))).toLongLong(), 1200);
    EXPECT_EQ(english(table.firstWithPrefixIn(QStringLiteral("er"), QStringLiteral("BAN"))), QStringLiteral("Banana"));
    EXPECT_EQ(english(table.firstWithPrefixIn(QStringLiteral("er"), QStringLiteral("bank"))), QStringLiteral("bank"));
    EXPECT_EQ(english(table.firstWithPrefixIn(QStringLiteral("er"), QStringLiteral("cherry"))), QStringLiteral("-"));
    EXPECT_EQ(english(table.firstWithPrefixIn(QStringLiteral("numpp"), QStringLiteral("12"))),
              QStringLiteral("Banana"));
    EXPECT_EQ(table.position(), 2);
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), current);
    EXPECT_THROW(table.lastIn(QStringLiteral("nope")), vocab::Failure);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(BothKinds, TableFind, ::testing::Values(BaseKind::Directory, BaseKind::Server),
                         vocab::store::testing::baseKindName);
INSTANTIATE_TEST_SUITE_P(BothKinds, TableFindLong, ::testing::Values(BaseKind::Directory, BaseKind::Server),
                         vocab::store::testing::baseKindName);
