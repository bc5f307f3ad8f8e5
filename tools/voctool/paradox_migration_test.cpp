// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_migration.h"

#include "shared/store/table.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/paradox_writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using vocab::store::WordRecord;
using vocab::store::testing::failureOf;
using vocab::voctool::migrateParadoxBase;
namespace paradox = vocab::store::testing;

namespace {

// The records of a new base in the table's own order, blank fields as empty texts or no Npp.
std::vector<WordRecord> ownOrder(const QString &directory)
{
    // The new base is read back through the kit's own Table, independently of the migration code
    // that is being tested.
    vocab::store::Table table(QStringLiteral("Table1"));
    table.setDatabaseName(QDir(directory).absolutePath());
    table.setTableName(QStringLiteral("enru.db"));
    table.setReadOnly(true);
    table.open();
    std::vector<WordRecord> records;
    for (const auto &row : table.rows(0, int(table.recordCount()))) {
        const auto text = [](const QVariant &value) { return value.isValid() ? value.toString() : QString(); };
        // The columns come in the order Npp, English, Russian, transcription.
        WordRecord record{std::nullopt, text(row[1]), text(row[2]), text(row[3])};
        // A blank number stays nullopt, so that it does not compare equal to a stored 0.
        if (row[0].isValid())
            record.npp = std::int32_t(row[0].toLongLong());
        records.push_back(record);
    }
    table.close();
    return records;
}

// Gives the field Bl of the row the table stands on once opened. The tests expect an invalid
// QVariant when the old base had no option value, which keeps "no option" apart from a stored
// text.
QVariant storedOption(const QString &directory)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(QDir(directory).absolutePath());
    table.setTableName(QStringLiteral("blum.db"));
    table.open();
    QVariant value = table.fieldValue(QStringLiteral("Bl"));
    table.close();
    return value;
}

// Hashes the name and the content of each file, so that adding, removing, renaming or changing one
// alters the result. The listing is sorted by name because two calls must feed the hash in the
// same order to be comparable.
QByteArray digestOf(const QString &directory)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &name : QDir(directory).entryList(QDir::Files, QDir::Name)) {
        QFile file(QDir(directory).filePath(name));
        // EXPECT and not ASSERT, since gtest's fatal checks can stand only in functions that
        // return void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result();
}

// Records picked for their edges: numbers that are unsorted, negative or missing, a comma inside a
// text, blank translation and transcription, an English word of 255 characters, and Cyrillic
// letters such as Ё and Ъ in both cases. As the numbers run 7, 2, none, 5, -3, a base that came
// back sorted by number would not match.
std::vector<WordRecord> sampleWords()
{
    return {{7, QStringLiteral("hedgehog"), QStringLiteral("Ёжик"), QStringLiteral("[hedgehog]")},
            {2, QStringLiteral("Mother"), QStringLiteral("мать, матушка"), {}},
            {std::nullopt, QStringLiteral("blank number"), QStringLiteral("пусто"), QStringLiteral("[b]")},
            {5, QStringLiteral("lonely"), {}, {}},
            {-3, QString(255, u'w'), QStringLiteral("ЭЮЯ эюя Щщ Ъъ"), QStringLiteral("[w]")}};
}

// The numbers run down while the rows run on: a count of 3 gives Npp 3, 2, 1 for word0, word1,
// word2. Sorting by number would thus reverse the table and be noticed. Rows 0, 3, 6 and so on
// have no transcription, which mixes blank fields with filled ones.
std::vector<WordRecord> manyWords(int count)
{
    std::vector<WordRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.push_back({count - i, QStringLiteral("word%1").arg(i), QStringLiteral("слово%1 ёлка").arg(i),
                           i % 3 ? QStringLiteral("[w%1]").arg(i) : QString()});
    return records;
}

// The old base lies in "old" under a temporary directory that is removed with the fixture, and the
// new one in "new" plus the round number. The fixture shares its name with the result type of
// migrateParadoxBase, which is why the tests spell that type out as vocab::voctool::Migration.
class Migration : public testing::Test {
protected:
    QString oldDir() const { return QDir(m_dir.path()).filePath(QStringLiteral("old")); }
    // A new directory each time: the process keeps its connection to a table file it opened.
    QString newDir() const { return QDir(m_dir.path()).filePath(QStringLiteral("new%1").arg(m_round)); }
    QString oldFile(const char *name) const { return QDir(oldDir()).filePath(QLatin1String(name)); }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(oldDir())); }
    // Either table is enough for true, so a base left half written is caught too.
    bool newBaseWritten() const
    {
        return QFile::exists(QDir(newDir()).filePath(QStringLiteral("enru.db")))
            || QFile::exists(QDir(newDir()).filePath(QStringLiteral("blum.db")));
    }

    QTemporaryDir m_dir;
    // A test that migrates several times raises this before each case. The last test leaves it at
    // 0 on purpose, because it needs the same directory twice.
    int m_round = 0;
};

} // namespace

TEST_F(Migration, KeepsEveryRecordInOrderInEitherCodePageAndFileNameCase)
{
    struct Case {
        int codePage;
        const char *wordFile;
        const char *optionFile;
        std::vector<WordRecord> records;
        std::optional<QString> option;
        QVariant expectedOption;
    };
    // The two code pages are crossed with several spellings of the file names. No option and an
    // empty option must both end as an invalid value, while a lower-case "y" must come through as
    // it is, not turned into "Y".
    const Case cases[] = {
        {1251, "enru.db", "blum.db", sampleWords(), QStringLiteral("Y"), QStringLiteral("Y")},
        {866, "ENRU.DB", "BLUM.DB", sampleWords(), QStringLiteral("N"), QStringLiteral("N")},
        {866, "Enru.Db", "blum.DB", manyWords(10000), std::nullopt, QVariant()},
        {1251, "ENRU.DB", "blum.db", manyWords(3), QString(), QVariant()},
        {1251, "enru.db", "blum.db", manyWords(2), QStringLiteral("y"), QStringLiteral("y")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wordFile);
        SCOPED_TRACE(c.codePage);
        ++m_round;
        // The rounds spell the file names differently, so on a case-sensitive file system the last
        // round's ENRU.DB would stay beside the new Enru.Db and the lookup could find the wrong
        // one.
        QDir(oldDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(oldDir()));
        paradox::writeParadoxWordTable(oldFile(c.wordFile), c.codePage, c.records);
        paradox::writeParadoxOptionTable(oldFile(c.optionFile), c.option);
        // Index files beside the tables are not read.
        QFile index(oldFile("ENRU.PX"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("not an index");
        index.close();
        // Taken after the index file is written, so that the comparison at the end of the round
        // covers that file as well.
        const QByteArray before = digestOf(oldDir());

        const vocab::voctool::Migration migration = migrateParadoxBase(oldDir(), newDir(), false);

        EXPECT_EQ(migration.records, qint64(c.records.size()));
        EXPECT_TRUE(migration.skipped.empty());
        EXPECT_TRUE(ownOrder(newDir()) == c.records);
        EXPECT_EQ(storedOption(newDir()), c.expectedOption);
        EXPECT_EQ(digestOf(oldDir()), before) << "the old base was changed";
    }
}

TEST_F(Migration, DamagedTableWritesNothingUnlessBadRecordsAreSkipped)
{
    const std::vector<WordRecord> records = manyWords(1000);
    struct Case {
        const char *name;
        std::function<void(QFile &)> damage;
    };
    // Both kinds of damage leave the start of the table readable, so some records can be kept and
    // others have to be reported.
    const Case cases[] = {
        {"truncated", [](QFile &file) { file.resize(file.size() / 2); }},
        {"header lies about its record count",
         [](QFile &file) {
             file.seek(6);                                // the record count, 32 bits little-endian
             file.write(QByteArray::fromHex("10270000")); // 10000
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++m_round;
        paradox::writeParadoxWordTable(oldFile("enru.db"), 1251, records);
        paradox::writeParadoxOptionTable(oldFile("blum.db"), QStringLiteral("Y"));
        QFile file(oldFile("enru.db"));
        // ReadWrite keeps the content the writer has just made; WriteOnly alone would empty the
        // file before the damage is done.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        c.damage(file);
        file.close();

        // Without skipping, the message must hold both the refusal and the list of bad records,
        // which starts on a line of its own.
        const QString message = failureOf([&] { migrateParadoxBase(oldDir(), newDir(), false); });
        EXPECT_TRUE(message.contains(QStringLiteral("cannot be read; nothing was written"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\nrecord"))) << message.toStdString();
        EXPECT_FALSE(newBaseWritten());

        // The same new directory serves again, which works only because the refused attempt left
        // no table in it.
        const vocab::voctool::Migration migration = migrateParadoxBase(oldDir(), newDir(), true);
        ASSERT_FALSE(migration.skipped.empty());
        const std::vector<WordRecord> kept = ownOrder(newDir());
        ASSERT_EQ(kept.size(), size_t(migration.records));
        // The damage falls on the end of the table, so the kept records must be the first ones,
        // unchanged and in order. std::equal compares as many of the original records as were
        // kept.
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), records.begin()));
        EXPECT_EQ(storedOption(newDir()), QVariant(QStringLiteral("Y")));
        QFile::remove(oldFile("enru.db"));
        QFile::remove(oldFile("blum.db"));
    }
}

// The steps build on each other: each one replaces enru.db with a table that gets further than the
// last, until one migrates and the second attempt meets the base it made.
TEST_F(Migration, RefusesWhatItCannotReadOrWouldOverwrite)
{
    // Skipping is on, so none of these failures can be the refusal over bad records.
    const auto failsWith = [&](const QString &expected) {
        const QString message = failureOf([&] { migrateParadoxBase(oldDir(), newDir(), true); });
        EXPECT_TRUE(message.contains(expected)) << message.toStdString();
    };
    failsWith(QStringLiteral("Table does not exist: enru.db"));

    QFile notParadox(oldFile("enru.db"));
    ASSERT_TRUE(notParadox.open(QIODevice::WriteOnly));
    notParadox.write(QByteArray(4096, 'x'));
    notParadox.close();
    failsWith(QStringLiteral("not a Paradox table"));

    // Rword and Trans are both missing; the message names Rword because the reader looks the
    // fields up in the order Npp, Eword, Rword, Trans.
    paradox::writeParadoxTable(oldFile("enru.db"), {{"Npp", 4, 4}, {"Eword", 1, 10}}, 1251, {});
    failsWith(QStringLiteral("the table has no field Rword"));

    // All four fields are there now, which leaves the code page as the reason to refuse.
    paradox::writeParadoxTable(oldFile("enru.db"),
                               {{"Npp", 4, 4}, {"Eword", 1, 10}, {"Rword", 1, 10}, {"Trans", 1, 10}}, 1361, {});
    failsWith(QStringLiteral("code page 1361, which cannot be decoded"));
    EXPECT_FALSE(newBaseWritten());

    paradox::writeParadoxWordTable(oldFile("enru.db"), 1251, sampleWords());
    // This one succeeds and fills the new directory, so that the next call finds tables it must
    // not overwrite.
    migrateParadoxBase(oldDir(), newDir(), false);
    failsWith(QStringLiteral("already exists: nothing was written"));
}
