// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face for a whole base, on a directory base and on a server base alike.
#include "shared/store/word_base.h"

#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vocab::store::testing {
namespace {

// Where a base of either kind can be made: an empty folder, or an empty server database.
class EmptyPlace {
public:
    explicit EmptyPlace(BaseKind kind)
    {
        if (kind == BaseKind::Directory) {
            m_name = m_folder.path();
        } else {
            m_server.emplace();
            m_name = defineAlias(m_server->uri());
        }
    }
    const QString &name() const { return m_name; }

private:
    QTemporaryDir m_folder;
    std::optional<ServerDatabase> m_server;
    QString m_name;
};

std::vector<WordRecord> recordsOf(const std::vector<StoredWord> &words)
{
    std::vector<WordRecord> records;
    records.reserve(words.size());
    for (const StoredWord &word : words)
        records.push_back(word.record);
    return records;
}

QVariant flashOption(const QString &databaseName)
{
    Table table(QStringLiteral("Table2"));
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("blum.db"));
    table.setReadOnly(true);
    table.open();
    return table.fieldValue(QStringLiteral("Bl"));
}

class WordBaseFace : public AnyBaseTest {};

TEST_P(WordBaseFace, CreatesAnEmptySoundBaseOnceAndSaysHowToMakeAMissingOne)
{
    const EmptyPlace place(GetParam());
    const auto base = openWordBase(place.name());
    EXPECT_TRUE(failureOf([&] { base->requireWordTable(); }).contains(u"voctool create makes one"));
    base->create();
    base->requireWordTable();
    EXPECT_EQ(base->check(), QStringList());
    EXPECT_TRUE(base->words().empty());
    EXPECT_EQ(base->highestNumber(), std::nullopt);
    EXPECT_TRUE(failureOf([&] { base->create(); }).contains(u"already exists"));
}

TEST_P(WordBaseFace, ChangesAllTextsAndAddsWordsAndReadsThemInNumberOrder)
{
    const auto made = makeBase({{5, "bank", "берег", ""}, {2, "cat", "кот", "[kæt]"}});
    const auto base = openWordBase(made->databaseName());
    EXPECT_EQ(base->highestNumber(), 5);
    std::vector<StoredWord> words = base->words();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].record.english, u"bank");
    base->changeWords({{words[1].rowid, "Bank", "банк", "[bæŋk]"}}, {{std::nullopt, "dog", "собака", ""}});
    EXPECT_EQ(recordsOf(base->words()),
              (std::vector<WordRecord>{
                  {std::nullopt, "dog", "собака", ""}, {2, "cat", "кот", "[kæt]"}, {5, "Bank", "банк", "[bæŋk]"}}));
}

TEST_P(WordBaseFace, RestoresWhatItBackedUpAndRefusesWhatIsNoWordTable)
{
    const auto made = makeBase(WordBase::numbered(3));
    const auto base = openWordBase(made->databaseName());
    const QTemporaryDir copies;
    const QString copy = QDir(copies.path()).filePath(QStringLiteral("copy.db"));
    base->backUp(copy);
    EXPECT_TRUE(failureOf([&] { base->backUp(copy); }).contains(u"already exists")) << "a backup never replaces a file";
    made->add({{9, "ox", "бык", ""}});
    base->restore(copy);
    EXPECT_EQ(recordsOf(base->words()), WordBase::numbered(3));

    const QString junk = QDir(copies.path()).filePath(QStringLiteral("junk.db"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_TRUE(failureOf([&] { base->restore(junk); }).contains(u"nothing was restored"));
    EXPECT_EQ(recordsOf(base->words()), WordBase::numbered(3));
}

TEST_P(WordBaseFace, RepairRebuildsAMissingIndexAfterKeepingACopy)
{
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    const auto made = makeBase(WordBase::numbered(2));
    const auto base = openWordBase(made->databaseName());
    made->runAsOtherProgram(QStringLiteral("DROP INDEX er"));
    EXPECT_TRUE(base->check().join(u'\n').contains(u"er")) << base->check().join(u'\n').toStdString();
    const QString copy = base->repair().copy;
    EXPECT_TRUE(QFileInfo(copy).isFile()) << copy.toStdString();
    EXPECT_EQ(base->check(), QStringList());
    EXPECT_EQ(recordsOf(base->words()), WordBase::numbered(2));

    // A base of its own, so that no table of this process has seen its fields before.
    const auto hurt = makeBase(WordBase::numbered(2));
    hurt->runAsOtherProgram(QStringLiteral("DROP INDEX transcr"));
    hurt->runAsOtherProgram(QStringLiteral("ALTER TABLE enru DROP COLUMN \"Trans\""));
    const QString refused = failureOf([&] { openWordBase(hurt->databaseName())->repair(); });
    EXPECT_TRUE(refused.contains(u"nothing was changed")) << refused.toStdString();
}

TEST_P(WordBaseFace, MakesAWholeBaseOnceWithItsFlashOption)
{
    const EmptyPlace place(GetParam());
    const auto base = openWordBase(place.name());
    base->createWhole({WordBase::numbered(3), QStringLiteral("Y")});
    EXPECT_EQ(recordsOf(base->words()), WordBase::numbered(3));
    EXPECT_EQ(flashOption(base->databaseName()), QStringLiteral("Y"));
    EXPECT_EQ(base->check(), QStringList());
    EXPECT_TRUE(failureOf([&] {
                    base->createWhole({WordBase::numbered(1), std::nullopt});
                }).contains(u"already exists"));
    EXPECT_EQ(recordsOf(base->words()), WordBase::numbered(3));
}

// The records of the table in the order of INDEX, as the programs read them through that index.
std::vector<WordRecord> recordsIn(const QString &databaseName, const QString &index)
{
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(index);
    table.setReadOnly(true);
    table.open();
    std::vector<WordRecord> records;
    for (const std::vector<QVariant> &row : table.rows(0, 1000)) {
        const auto text = [&](int column) {
            return row[size_t(column)].isValid() ? row[size_t(column)].toString() : QString();
        };
        records.push_back(
            {row[0].isValid() ? std::optional<std::int32_t>(row[0].toInt()) : std::nullopt, text(1), text(2), text(3)});
    }
    return records;
}

// A feed of RECORDS that fails, after giving them all, when FAILING.
WordFeed feedOf(const std::vector<WordRecord> &records, bool failing = false)
{
    return [records, failing, next = size_t(0)]() mutable -> std::optional<WordRecord> {
        if (next < records.size())
            return records[next++];
        if (failing)
            throw Failure(QStringLiteral("line 9: a bad line"));
        return std::nullopt;
    };
}

TEST_P(WordBaseFace, LoadsAFeedIntoTheSameBaseAsAddingTheWordsAtOnceAndAllOrNothing)
{
    const std::vector<WordRecord> list{{3, "Ёж", "ёж", ""},        {1, "eel", "угорь", "[iːl]"},
                                       {std::nullopt, "", "", ""}, {2, "ELK", "Лось", ""},
                                       {3, "ёлка", "Ель", "[ɛl]"}, {-5, "éclair", "эклер", ""}};
    // An empty table, a load smaller than the table and one that outgrows it on the way.
    const std::vector<WordRecord> held[] = {{}, WordBase::numbered(8), WordBase::numbered(2)};
    for (const std::vector<WordRecord> &before : held) {
        const auto added = makeBase(before);
        openWordBase(added->databaseName())->changeWords({}, list);
        const auto loaded = makeBase(before);
        const auto base = openWordBase(loaded->databaseName());
        std::vector<std::pair<std::size_t, std::size_t>> told;
        EXPECT_EQ(base->loadWords(feedOf(list), [&](std::size_t n, std::size_t total) { told.emplace_back(n, total); }),
                  list.size());
        EXPECT_EQ(told.back(), std::make_pair(list.size(), list.size()));
        EXPECT_EQ(recordsOf(base->words()), recordsOf(openWordBase(added->databaseName())->words()));
        EXPECT_EQ(base->check(), QStringList()) << "the draw's counts agree with the records";
        for (const char *index : {"numpp", "er", "re", "transcr"})
            EXPECT_EQ(recordsIn(loaded->databaseName(), index), recordsIn(added->databaseName(), index)) << index;

        const QString failure = failureOf([&] { base->loadWords(feedOf(list, true)); });
        EXPECT_EQ(failure, QStringLiteral("line 9: a bad line"));
        EXPECT_EQ(recordsOf(base->words()), recordsOf(openWordBase(added->databaseName())->words()));
        EXPECT_EQ(base->check(), QStringList()) << "the indexes and the draw's counts come back with the records";
        base->changeWords({}, {{9, "yak", "як", ""}});
        EXPECT_EQ(base->check(), QStringList()) << "the draw's triggers count a word added after the load";
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, WordBaseFace, ::testing::Values(BaseKind::Directory, BaseKind::Server),
                         baseKindName);

TEST(WordBaseName, AnAliasOfADirectoryOpensThatDirectoryAndAnyOtherNameIsAFolder)
{
    const WordBase directory(WordBase::numbered(2));
    const QString alias = defineAlias(directory.directory());
    EXPECT_EQ(openWordBase(alias)->databaseName(), QDir(directory.directory()).absolutePath());
    EXPECT_EQ(recordsOf(openWordBase(alias)->words()), WordBase::numbered(2));
    EXPECT_EQ(openWordBase(QStringLiteral("no-such-alias"))->databaseName(), QDir().absoluteFilePath("no-such-alias"));
}

TEST(WholeDirectoryBase, MovesItsTablesIntoAFolderThatHoldsOtherFilesAndKeepsThem)
{
    const QTemporaryDir folder;
    QFile other(QDir(folder.path()).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("mine");
    other.close();
    openWordBase(folder.path())->createWhole({WordBase::numbered(2), std::nullopt});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"blum.db", "enru.db", "notes.txt"}));
    EXPECT_EQ(recordsOf(openWordBase(folder.path())->words()), WordBase::numbered(2));
}

TEST(WholeDirectoryBase, ClearsAwayWhatAKilledBuilderLeftBesideItsPlace)
{
    const QTemporaryDir folder;
    const QDir parent(folder.path());
    ASSERT_TRUE(parent.mkpath(QStringLiteral(".base.new-dead01")));
    QFile half(parent.filePath(QStringLiteral(".base.new-dead01/enru.db")));
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write("half");
    half.close();
    // Another builder at work holds its folder's lock: its folder stays.
    ASSERT_TRUE(parent.mkpath(QStringLiteral(".base.new-busy01")));
    const int busy = ::open(QFile::encodeName(parent.filePath(QStringLiteral(".base.new-busy01"))).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(busy, LOCK_EX | LOCK_NB), 0);
    openWordBase(parent.filePath(QStringLiteral("base")))->createWhole({WordBase::numbered(1), std::nullopt});
    ::close(busy);
    EXPECT_EQ(parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".base.new-busy01", "base"}));
}

// Mounts made for one test (they need root), undone in the reverse order when it ends.
class Mounts {
public:
    ~Mounts()
    {
        for (auto point = m_points.rbegin(); point != m_points.rend(); ++point)
            QProcess::execute(QStringLiteral("umount"), {*point});
    }
    bool mount(const QStringList &arguments, const QString &point)
    {
        if (QProcess::execute(QStringLiteral("mount"), arguments + QStringList{point}) != 0)
            return false;
        if (!m_points.contains(point))
            m_points << point;
        return true;
    }

private:
    QStringList m_points;
};

TEST(WholeDirectoryBase, IsBuiltInsideAFolderOfItsOwnWhenTheFolderAroundCannotBeWritten)
{
    const QTemporaryDir folder;
    const QDir top(folder.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("shared/mine")) && top.mkpath(QStringLiteral("own")));
    const QString shared = top.filePath(QStringLiteral("shared"));
    const QString mine = top.filePath(QStringLiteral("shared/mine"));
    Mounts mounts;
    if (!mounts.mount({QStringLiteral("--bind"), shared}, shared)
        || !mounts.mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), shared}, shared)
        || !mounts.mount({QStringLiteral("--bind"), top.filePath(QStringLiteral("own"))}, mine))
        GTEST_SKIP() << "cannot mount a read-only folder around a writable one here (it needs root)";
    openWordBase(mine)->createWhole({WordBase::numbered(2), std::nullopt});
    EXPECT_EQ(QDir(mine).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"blum.db", "enru.db"}));
    EXPECT_EQ(recordsOf(openWordBase(mine)->words()), WordBase::numbered(2));
}

} // namespace
} // namespace vocab::store::testing
