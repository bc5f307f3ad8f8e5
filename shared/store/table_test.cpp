// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/table.h"

#include "shared/core/failure.h"
#include "shared/store/table_observer.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/failure_of.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using vocab::Failure;
using vocab::store::Table;
using vocab::store::WordRecord;
using vocab::store::testing::AnyBase;
using vocab::store::testing::BaseKind;
using vocab::store::testing::failureOf;
using vocab::store::testing::WordBase;

namespace {

// Every test runs on a directory base and on a server base.
class TableOn : public vocab::store::testing::AnyBaseTest {};

void bind(Table &table, const AnyBase &base, const QString &index = QStringLiteral("numpp"))
{
    table.setDatabaseName(base.databaseName());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(index);
}

QStringList walk(Table &table, const QString &field)
{
    QStringList seen;
    for (table.first(); !table.eof(); table.next())
        seen << table.fieldValue(field).toString();
    return seen;
}

} // namespace

TEST_P(TableOn, WalkVisitsEveryRecordOnceAndSetsTheEndFlag)
{
    for (int count : {0, 1, 5}) {
        const auto base = makeBase(WordBase::numbered(count));
        Table table(QStringLiteral("Table1"));
        bind(table, *base);
        table.open();
        EXPECT_EQ(table.eof(), count == 0);
        table.first();
        EXPECT_EQ(table.eof(), count == 0);
        int visited = 0;
        while (!table.eof()) {
            ++visited;
            EXPECT_EQ(table.fieldText(QStringLiteral("Npp")), QString::number(visited));
            table.next();
        }
        EXPECT_EQ(visited, count);
        if (count > 0) {
            EXPECT_EQ(table.fieldText(QStringLiteral("Npp")), QString::number(count)) << "last stays current";
        } else {
            EXPECT_FALSE(table.fieldValue(QStringLiteral("Eword")).isValid());
        }
        table.next();
        EXPECT_TRUE(table.eof());
    }
}

TEST_P(TableOn, OrdersByEachIndexIgnoringCaseWithYoAfterYe)
{
    const auto base = makeBase({{3, QStringLiteral("beta"), QStringLiteral("ёж"), QStringLiteral("b")},
                                {1, QStringLiteral("Alpha"), QStringLiteral("ель"), QStringLiteral("c")},
                                {2, QStringLiteral("alpha2"), QStringLiteral("Жук"), QStringLiteral("a")},
                                {4, QStringLiteral("BETA0"), QStringLiteral("Еда"), QString()}});
    const struct {
        const char *index;
        const char *field;
        QStringList order;
    } cases[] = {
        {"numpp", "Npp", {"1", "2", "3", "4"}},
        {"er", "Eword", {"Alpha", "alpha2", "beta", "BETA0"}},
        {"re", "Rword", {"Еда", "ель", "ёж", "Жук"}},
        {"transcr", "Trans", {"", "a", "b", "c"}},
        {"", "Npp", {"3", "1", "2", "4"}},
    };
    for (const auto &c : cases) {
        Table table(QStringLiteral("Table1"));
        bind(table, *base, QString::fromUtf8(c.index));
        table.open();
        EXPECT_EQ(walk(table, QString::fromUtf8(c.field)), c.order) << c.index;
    }
}

TEST_P(TableOn, SettingTheIndexInUseChangesNothing)
{
    const auto base = makeBase(WordBase::numbered(5));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.next();
    table.next();
    table.setIndexName(QStringLiteral("numpp"));
    EXPECT_EQ(table.fieldText(QStringLiteral("Npp")), QStringLiteral("3"));
    table.setIndexName(QStringLiteral("er"));
    EXPECT_EQ(table.position(), 0);
}

TEST_P(TableOn, BlankFieldHasNoValueAndFailsAsText)
{
    const auto base = makeBase({{1, QStringLiteral("cat"), QString(), QString()}});
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("cat"));
    EXPECT_FALSE(table.fieldValue(QStringLiteral("Rword")).isValid());
    EXPECT_EQ(failureOf([&] { table.fieldText(QStringLiteral("Rword")); }),
              QStringLiteral("Invalid variant type conversion"));
}

TEST_P(TableOn, RaisesItsMessagesWithItsNameInFront)
{
    const auto base = makeBase(WordBase::numbered(2));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    EXPECT_EQ(failureOf([&] { table.checkBrowseMode(); }),
              QStringLiteral("Table1: Cannot perform this operation on a closed dataset"));
    table.open();
    const QString openMessage = QStringLiteral("Table1: Cannot perform this operation on an open dataset");
    EXPECT_EQ(failureOf([&] { table.setDatabaseName(QStringLiteral("other")); }), openMessage);
    EXPECT_EQ(failureOf([&] { table.setTableName(QStringLiteral("blum.db")); }), openMessage);
    EXPECT_EQ(failureOf([&] { table.setReadOnly(false); }), openMessage);
    EXPECT_NO_THROW(table.setDatabaseName(base->databaseName()));
    EXPECT_EQ(failureOf([&] { table.post(); }), QStringLiteral("Table1: Dataset not in edit or insert mode"));
    EXPECT_EQ(failureOf([&] { table.fieldValue(QStringLiteral("Bl")); }),
              QStringLiteral("Table1: Field 'Bl' not found"));
    EXPECT_EQ(failureOf([&] { table.setIndexName(QStringLiteral("nosuch")); }).left(22),
              QStringLiteral("Index not found: nosuc"));
}

TEST_P(TableOn, FailedOpenNamesWhatIsMissingAndLeavesTheTableClosed)
{
    const auto base = makeBase();
    const struct {
        QString database;
        QString table;
        QString index;
        QString expected;
    } cases[] = {
        {base->databaseName() + QStringLiteral("/none"), QStringLiteral("enru.db"), QString(),
         QStringLiteral("Directory not found")},
        {base->databaseName(), QStringLiteral("nosuch.db"), QString(),
         QStringLiteral("Table does not exist: nosuch.db")},
        {base->databaseName(), QStringLiteral("enru.db"), QStringLiteral("xx"), QStringLiteral("Index not found: xx")},
    };
    for (const auto &c : cases) {
        Table table(QStringLiteral("Table1"));
        table.setDatabaseName(c.database);
        table.setTableName(c.table);
        table.setIndexName(c.index);
        EXPECT_TRUE(failureOf([&] { table.open(); }).startsWith(c.expected)) << c.expected.toStdString();
        EXPECT_FALSE(table.isOpen());
    }
}

TEST_P(TableOn, MatchesTheFileNameWithoutRegardToCase)
{
    const auto base = makeBase(WordBase::numbered(1));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.setTableName(QStringLiteral("enru.DB"));
    table.open();
    EXPECT_EQ(table.recordCount(), 1);
}

TEST_P(TableOn, CloseDiscardsAPendingChange)
{
    const auto base = makeBase(WordBase::numbered(2));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed"));
    table.close();
    table.open();
    table.append();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("new"));
    table.close();
    table.open();
    EXPECT_EQ(walk(table, QStringLiteral("Eword")), (QStringList{"word1", "word2"}));
}

TEST_P(TableOn, ReadOnlyFlagAndWriteProtectedFileRefuseChanges)
{
    const auto base = makeBase(WordBase::numbered(1));
    const QString refused = QStringLiteral("Table1: Cannot modify a read-only dataset");
    {
        Table table(QStringLiteral("Table1"));
        bind(table, *base);
        table.setReadOnly(true);
        table.open();
        EXPECT_FALSE(table.canModify());
        EXPECT_EQ(failureOf([&] { table.edit(); }), refused);
        EXPECT_EQ(failureOf([&] { table.setFieldText(QStringLiteral("Eword"), QStringLiteral("x")); }), refused);
        EXPECT_EQ(failureOf([&] { table.append(); }), refused);
        EXPECT_EQ(failureOf([&] { table.remove(); }), refused);
    }
    if (GetParam() != BaseKind::Directory)
        return; // a server's read-only role: ServerTable.ARoleWithoutWriteRightsOpensReadOnly
    QFile::setPermissions(base->wordFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("word1"));
    EXPECT_FALSE(table.canModify());
    EXPECT_EQ(failureOf([&] { table.insert(); }), refused);
}

TEST_P(TableOn, FieldInputIsCheckedAndTheRecordStaysPending)
{
    const auto base = makeBase(WordBase::numbered(1));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    EXPECT_EQ(failureOf([&] { table.setFieldText(QStringLiteral("Npp"), QStringLiteral("12a")); }),
              QStringLiteral("'12a' is not a valid integer value"));
    EXPECT_EQ(table.state(), Table::State::Edit);
    EXPECT_EQ(failureOf([&] { table.setFieldText(QStringLiteral("Eword"), QString(256, QLatin1Char('a'))); }),
              QStringLiteral("Table1: Field 'Eword' holds at most 255 characters"));
    table.setFieldText(QStringLiteral("Eword"), QString(255, QLatin1Char('a')));
    table.setFieldText(QStringLiteral("Npp"), QStringLiteral("$10"));
    table.post();
    EXPECT_EQ(table.fieldText(QStringLiteral("Npp")), QStringLiteral("16"));
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")).size(), 255);
}

TEST_P(TableOn, InsertAppendPostCancelAndDeleteKeepTheRightRecordCurrent)
{
    const auto base = makeBase(WordBase::numbered(3));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.next(); // word2
    table.insert();
    EXPECT_EQ(table.position(), 1);
    table.cancel();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("word2"));

    table.append();
    EXPECT_EQ(table.position(), 3);
    table.setFieldText(QStringLiteral("Npp"), QStringLiteral("0"));
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("zero"));
    table.post();
    EXPECT_EQ(table.position(), 0) << "a saved record stands at its place in the order";
    EXPECT_EQ(table.recordCount(), 4);

    table.last();
    table.remove();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("word2")) << "the one before the last";
    table.first();
    table.remove();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("word1")) << "the one that followed";
    EXPECT_EQ(walk(table, QStringLiteral("Eword")), (QStringList{"word1", "word2"}));
}

TEST_P(TableOn, SettleWritesAChangedRecordAndDropsAnUntouchedNewOne)
{
    const auto base = makeBase(WordBase::numbered(1));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.append();
    table.checkBrowseMode();
    EXPECT_EQ(table.recordCount(), 1);
    table.edit();
    table.setFieldText(QStringLiteral("Rword"), QStringLiteral("кот"));
    table.first(); // settles
    EXPECT_EQ(table.state(), Table::State::Browse);
    table.close();
    table.open();
    EXPECT_EQ(table.fieldText(QStringLiteral("Rword")), QStringLiteral("кот"));
}

TEST_P(TableOn, EditOnAnEmptyTableBeginsANewRecord)
{
    const auto base = makeBase();
    Table table(QStringLiteral("Table2"));
    table.setDatabaseName(base->databaseName());
    table.setTableName(QStringLiteral("blum.db"));
    table.open();
    EXPECT_FALSE(table.fieldValue(QStringLiteral("Bl")).isValid());
    table.edit();
    EXPECT_EQ(table.state(), Table::State::Insert);
    table.setFieldText(QStringLiteral("Bl"), QStringLiteral("Y"));
    table.post();
    table.close();
    table.open();
    EXPECT_EQ(table.fieldText(QStringLiteral("Bl")), QStringLiteral("Y"));
}

TEST_P(TableOn, ARecordBeingChangedIsLockedAgainstOtherTables)
{
    const auto base = makeBase(WordBase::numbered(2));
    Table first(QStringLiteral("Table1"));
    Table second(QStringLiteral("Table1"));
    bind(first, *base);
    bind(second, *base);
    first.open();
    second.open();
    first.edit();
    EXPECT_EQ(failureOf([&] { second.edit(); }), QStringLiteral("Record locked by another user"));
    EXPECT_EQ(second.state(), Table::State::Browse);
    second.next();
    EXPECT_NO_THROW(second.edit());
    second.cancel();
    second.first();
    first.cancel();
    EXPECT_NO_THROW(second.edit());
    second.close();
    EXPECT_NO_THROW(first.edit()) << "closing releases the lock";
}

// A program that takes no record locks (any SQL tool) deletes the record being changed.
TEST_P(TableOn, ARecordDeletedUnderItsChangeIsNotWrittenAndStaysPending)
{
    const auto base = makeBase(WordBase::numbered(3));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.next();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));
    base->runAsOtherProgram(QStringLiteral("DELETE FROM enru WHERE \"Npp\" = 2"));

    EXPECT_EQ(failureOf([&] { table.post(); }), QStringLiteral("Record was deleted by another user"));
    EXPECT_EQ(table.state(), Table::State::Edit);
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("mine"));
    EXPECT_EQ(failureOf([&] { table.remove(); }), QStringLiteral("Record was deleted by another user"));
    EXPECT_EQ(table.state(), Table::State::Browse);
    EXPECT_EQ(walk(table, QStringLiteral("Eword")), QStringList({"word1", "word3"}));
}

// A program that takes no record locks changes the record being changed, however little: the
// change is not written over it, the record is shown as it is now, and nothing stays pending
// that a second press could write.
TEST_P(TableOn, AChangeIsWrittenOnlyOverTheRecordItStartedFrom)
{
    const struct {
        const char *other;   // what the other program does to record 2 (its transcription blank)
        bool written;        // the change is written all the same
        const char *number;  // of the record current afterwards
        const char *english; // of the record current afterwards
    } cases[] = {
        {"UPDATE enru SET \"Eword\" = 'WORD2' WHERE \"Npp\" = 2", false, "2", "WORD2"},
        {"UPDATE enru SET \"Trans\" = '[x]' WHERE \"Npp\" = 2", false, "2", "word2"},
        {"UPDATE enru SET \"Rword\" = NULL WHERE \"Npp\" = 2", false, "2", "word2"},
        {"UPDATE enru SET \"Npp\" = 99 WHERE \"Npp\" = 2", false, "99", "word2"},
        {"UPDATE enru SET \"Eword\" = \"Eword\" WHERE \"Npp\" = 2", true, "2", "mine"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        std::vector<WordRecord> records = WordBase::numbered(3);
        records[1].transcription.clear();
        const auto base = makeBase(records);
        Table table(QStringLiteral("Table1"));
        bind(table, *base);
        table.open();
        table.next();
        table.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));
        base->runAsOtherProgram(QLatin1String(c.other));

        if (c.written) {
            EXPECT_EQ(failureOf([&] { table.post(); }), QStringLiteral("(no failure)"));
        } else {
            EXPECT_EQ(failureOf([&] { table.post(); }), QStringLiteral("Record was changed by another user"));
            EXPECT_EQ(table.state(), Table::State::Browse);
            table.checkBrowseMode(); // the second press
        }
        EXPECT_EQ(table.fieldText(QStringLiteral("Npp")), QLatin1String(c.number));
        EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QLatin1String(c.english));
        EXPECT_EQ(table.recordCount(), 3);
        Table reader(QStringLiteral("Table1"));
        bind(reader, *base, QStringLiteral("er"));
        reader.open();
        EXPECT_EQ(walk(reader, QStringLiteral("Eword")).contains(QStringLiteral("mine")), c.written);
    }
}

// Another SQL tool may store an empty text where the kit stores a blank field: the table reads
// both as blank, and a change of such a record is written as any other.
TEST_P(TableOn, ARecordWithAnEmptyTextIsChangedAsABlankOne)
{
    const auto base = makeBase(WordBase::numbered(2));
    base->runAsOtherProgram(QStringLiteral("UPDATE enru SET \"Trans\" = '' WHERE \"Npp\" = 2"));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.last();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));
    EXPECT_EQ(failureOf([&] { table.post(); }), QStringLiteral("(no failure)"));
    EXPECT_EQ(walk(table, QStringLiteral("Eword")), (QStringList{"word1", "mine"}));
}

TEST_P(TableOn, ADeletionOfARecordAnotherProgramChangedDeletesNothing)
{
    const auto base = makeBase(WordBase::numbered(3));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    table.next();
    table.edit();
    base->runAsOtherProgram(QStringLiteral("UPDATE enru SET \"Eword\" = 'theirs' WHERE \"Npp\" = 2"));

    EXPECT_EQ(failureOf([&] { table.remove(); }), QStringLiteral("Record was changed by another user"));
    EXPECT_EQ(table.state(), Table::State::Browse);
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("theirs"));
    EXPECT_EQ(walk(table, QStringLiteral("Eword")), (QStringList{"word1", "theirs", "word3"}));
}

TEST_P(TableOn, RowsAtAnyPositionMatchTheWalk)
{
    // Blank keys sort first; equal keys by insertion; far and near reads take different roads.
    std::vector<WordRecord> records;
    records.reserve(3000);
    for (int i = 0; i < 3000; ++i)
        records.push_back({i % 7 == 0 ? 0 : 3000 - i, QStringLiteral("w%1").arg(i % 50), QString(), QString()});
    const auto base = makeBase(records);
    for (const char *index : {"numpp", "er", "transcr", ""}) {
        Table table(QStringLiteral("Table1"));
        bind(table, *base, QString::fromUtf8(index));
        table.open();
        std::vector<QString> expected;
        for (table.first(); !table.eof(); table.next())
            expected.push_back(table.fieldValue(QStringLiteral("Npp")).toString()
                               + table.fieldValue(QStringLiteral("Eword")).toString());
        ASSERT_EQ(expected.size(), 3000u);
        for (std::int64_t start : {0, 1, 1499, 1500, 2950, 2999, 1200, 1201, 700}) {
            const auto rows = table.rows(start, 60);
            ASSERT_EQ(std::int64_t(rows.size()), std::min<std::int64_t>(60, 3000 - start)) << index << " " << start;
            for (size_t i = 0; i < rows.size(); ++i)
                ASSERT_EQ(rows[i][0].toString() + rows[i][1].toString(), expected[size_t(start) + i])
                    << index << " " << start + std::int64_t(i);
        }
        for (std::int64_t p : {2999, 2998, 3, 2, 1, 0, 1600}) {
            table.moveTo(p);
            ASSERT_EQ(table.fieldValue(QStringLiteral("Npp")).toString()
                          + table.fieldValue(QStringLiteral("Eword")).toString(),
                      expected[size_t(p)])
                << index << " " << p;
        }
    }
}

TEST_P(TableOn, TellsObserversAndAsksThemForPendingInput)
{
    struct Cell : vocab::store::TableObserver {
        QString typed;
        int states = 0;
        void commitPendingInput(Table &table) override
        {
            if (!typed.isEmpty())
                table.setFieldText(QStringLiteral("Eword"), std::exchange(typed, QString()));
        }
        void stateChanged(Table &) override { ++states; }
    } cell;
    const auto base = makeBase(WordBase::numbered(1));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.addObserver(&cell);
    table.open();
    table.edit();
    cell.typed = QStringLiteral("typed");
    table.checkBrowseMode();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("typed"));
    EXPECT_GE(cell.states, 3);
    table.removeObserver(&cell);
}

// A far record is read by counting from the nearer end; the count the open made stands only
// while nobody writes.
TEST_P(TableOn, AFarReadCountsAnewOnceTheStoreHasChanged)
{
    const auto base = makeBase(WordBase::numbered(10));
    Table table(QStringLiteral("Table1"));
    bind(table, *base);
    table.open();
    // Another program appends five records: position 9 is no longer among the last half.
    base->add({{11, "word11", "слово11", {}},
               {12, "word12", "слово12", {}},
               {13, "word13", "слово13", {}},
               {14, "word14", "слово14", {}},
               {15, "word15", "слово15", {}}});
    table.moveTo(9);
    EXPECT_EQ(table.fieldText(QStringLiteral("Npp")), QStringLiteral("10"));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, TableOn, ::testing::Values(BaseKind::Directory, BaseKind::Server),
                         vocab::store::testing::baseKindName);

// Another base's table file copied over this one while a change is typed holds other records
// under the same identities: the change is not written over the record that now stands there.
TEST(DirectoryTable, AChangeIsNotWrittenIntoATableFileCopiedOverTheBase)
{
    const WordBase base(WordBase::numbered(3));
    const WordBase other({{1, "one", "один", {}}, {2, "two", "два", {}}, {3, "three", "три", {}}});
    vocab::store::testing::backdate(base.wordFile());
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.open();
    table.next();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("typed"));
    vocab::store::testing::putFileAt(other.wordFile(), base.wordFile(), false);

    EXPECT_EQ(failureOf([&] { table.post(); }), QStringLiteral("Record was changed by another user"));
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("two")) << "the record as it is now";
    table.checkBrowseMode();
    EXPECT_EQ(walk(table, QStringLiteral("Rword")), (QStringList{"один", "два", "три"}));
    EXPECT_EQ(walk(table, QStringLiteral("Eword")), (QStringList{"one", "two", "three"}));
}

// A write the table file refuses (here a unique index, as a full disk would) names the file and
// SQLite's reason, and the record stays pending with what was typed.
TEST(DirectoryTable, AWriteTheFileRefusesNamesTheFileAndKeepsTheRecordPending)
{
    const WordBase base(WordBase::numbered(1));
    vocab::store::testing::runOnTableFile(base.wordFile(),
                                          QStringLiteral("CREATE UNIQUE INDEX refused ON enru (Eword)"));
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("enru.db"));
    table.open();
    table.append();
    table.setFieldText(QStringLiteral("Eword"), WordBase::englishWord(1));
    EXPECT_EQ(failureOf([&] { table.post(); }),
              QStringLiteral("Cannot write to %1: UNIQUE constraint failed: enru.Eword").arg(base.wordFile()));
    EXPECT_EQ(table.state(), Table::State::Insert);
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), WordBase::englishWord(1)) << "nothing typed is lost";
}
