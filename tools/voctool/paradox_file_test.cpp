// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/paradox_reader.h"

#include "shared/store/schema.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/paradox_writer.h"
#include "shared/store/testing/word_base.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using vocab::store::WordRecord;
using vocab::store::testing::failureOf;
using vocab::store::testing::WordBase;
using vocab::voctool::BadRecord;
using vocab::voctool::readParadoxWords;

namespace {

// Where the word tables the tests make keep their blocks: a 2 KiB header, then blocks of 16 KiB
// with 35 records of 459 bytes each.
constexpr qint64 kFirstBlockAt = 0x800;
constexpr qint64 kBlockSize = qint64(16) * 1024;
constexpr qint64 kRecordsPerBlock = 35;

class ParadoxFileTest : public testing::Test {
protected:
    QString table() const { return QDir(m_dir.path()).filePath(QStringLiteral("enru.db")); }

    void writeTable(int records)
    {
        m_records = WordBase::numbered(records);
        vocab::store::testing::writeParadoxWordTable(table(), 1251, m_records);
    }

    void patch(qint64 at, const QByteArray &bytes)
    {
        QFile file(table());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(at));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void resize(qint64 size)
    {
        QFile file(table());
        ASSERT_TRUE(file.resize(size));
    }

    // The numbers of the records READ calls bad, one by one.
    static std::set<qint64> badNumbers(const std::vector<BadRecord> &bad)
    {
        std::set<qint64> numbers;
        for (const BadRecord &range : bad) {
            for (qint64 number = range.number; number <= range.last; ++number)
                numbers.insert(number);
        }
        return numbers;
    }

    // Every record read is the record of that number as written, in order, and each written
    // record is either read or named bad.
    void expectReadableKept(const vocab::voctool::ParadoxWords &words) const
    {
        const auto isBad = [&words](qint64 number) {
            return std::any_of(words.badRecords.begin(), words.badRecords.end(),
                               [number](const BadRecord &bad) { return bad.number <= number && number <= bad.last; });
        };
        std::vector<WordRecord> expected;
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (!isBad(qint64(i) + 1))
                expected.push_back(m_records[i]);
        }
        EXPECT_TRUE(words.records == expected)
            << words.records.size() << " records read, " << expected.size() << " expected";
    }

    QTemporaryDir m_dir;
    std::vector<WordRecord> m_records;
};

} // namespace

// Each case starts from a sound table made by pxlib and changes its header the way a crafted or
// damaged file does; the reader refuses it whole, naming the file and what is wrong.
TEST_F(ParadoxFileTest, RefusesAHeaderWhoseCountsAndLengthsDisagree)
{
    struct Case {
        const char *name;
        qint64 at;
        QByteArray bytes;
        const char *expected;
    };
    const Case cases[] = {
        {"record size 1", 0x00, QByteArray::fromHex("0100"), "its records are 1 bytes long but its fields take 459"},
        {"every text field 255 long", 0x7B, QByteArray::fromHex("ff01ff01ff"),
         "its records are 459 bytes long but its fields take 769"},
        {"a whole number 255 long", 0x79, QByteArray::fromHex("ff"),
         "field 1 is 255 bytes long where its type takes 4"},
        {"a field of no length", 0x7D, QByteArray::fromHex("00"), "field 3 is 0 bytes long"},
        {"an unknown field type", 0x78, QByteArray::fromHex("30"), "field 1 has an unknown type (48)"},
        {"no fields", 0x21, QByteArray::fromHex("0000"), "its header counts 0 fields"},
        {"more fields than the header holds", 0x21, QByteArray::fromHex("ff7f"), "its header counts 32767 fields"},
        {"a negative record count", 0x06, QByteArray::fromHex("ffffffff"), "its header counts -1 records"},
        {"a header longer than the file", 0x02, QByteArray::fromHex("00f8"),
         "its header of 63488 bytes is longer than the file"},
        {"a first block past the last", 0x0E, QByteArray::fromHex("0500"),
         "its first block (5) is not one of its 1 blocks"},
        {"an odd block size", 0x05, QByteArray::fromHex("07"), "it is not a Paradox table"},
        {"an unknown version", 0x39, QByteArray::fromHex("20"), "it is not a Paradox table"},
        {"an index file", 0x04, QByteArray::fromHex("01"), "it is a Paradox index or other file (type 1)"},
        {"a field name without its end", 0x100, QByteArray(0x700, 'x'),
         "the name of field 1 runs past the end of the header"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeTable(3);
        patch(c.at, c.bytes);
        const QString message = failureOf([&] { readParadoxWords(table()); });
        EXPECT_TRUE(message.startsWith(table() + QStringLiteral(": "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.expected))) << message.toStdString();
    }

    const vocab::store::testing::ParadoxField wide{"Wide", 1, 255};
    vocab::store::testing::writeParadoxTable(table(), {wide, wide, wide, wide, wide}, 1251, {});
    patch(0x05, QByteArray::fromHex("01"));
    EXPECT_TRUE(failureOf([&] {
                    readParadoxWords(table());
                }).contains(QStringLiteral("its records of 1275 bytes do not fit in its blocks of 1024")));

    writeTable(3);
    resize(100);
    EXPECT_EQ(failureOf([&] { readParadoxWords(table()); }),
              table() + QStringLiteral(": at 100 bytes it is too short for a Paradox table"));
}

// pxlib spins for ever on the blocks of such a table: it is refused before anything reads them.
TEST_F(ParadoxFileTest, RefusesATableProtectedByAPassword)
{
    const std::pair<qint64, QByteArray> marks[] = {
        {0x5F, QByteArray::fromHex("01")},       // the second key, which the first one sends readers to
        {0x25, QByteArray::fromHex("12345678")}, // the first key itself
    };
    for (const auto &[at, bytes] : marks) {
        SCOPED_TRACE(at);
        writeTable(3);
        patch(at, bytes);
        EXPECT_EQ(failureOf([&] { readParadoxWords(table()); }),
                  table() + QStringLiteral(" is protected by a password: open it in Paradox and save it without one"));
    }
}

// A count far past what the file holds costs nothing: the records that are not there are named
// as one range, and those that are are read.
TEST_F(ParadoxFileTest, NamesRecordsAHeaderCountsPastItsBlocksAsOneRange)
{
    struct Case {
        const char *name;
        QByteArray count;
        QByteArray blocks;
        qint64 last;
    };
    const Case cases[] = {
        {"ten million in one block", QByteArray::fromHex("80969800"), QByteArray::fromHex("0100"), 10'000'000},
        {"the largest count", QByteArray::fromHex("ffffff7f"), QByteArray::fromHex("0100"), 2147483647},
        {"ten million in blocks the file lacks", QByteArray::fromHex("80969800"), QByteArray::fromHex("ffff"),
         10'000'000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeTable(20);
        patch(0x06, c.count);
        patch(0x0C, c.blocks);
        const vocab::voctool::ParadoxWords words = readParadoxWords(table());
        ASSERT_EQ(words.badRecords.size(), size_t(1));
        EXPECT_EQ(words.badRecords[0].number, 21);
        EXPECT_EQ(words.badRecords[0].last, c.last);
        expectReadableKept(words);
    }
}

// Damage inside the blocks (a run of zero bytes, a lost link, a file cut short) is named record by
// record, and every other record is read with its own number and values.
TEST_F(ParadoxFileTest, NamesTheRecordsOfDamagedBlocksAndReadsTheOthers)
{
    const qint64 block10 = kFirstBlockAt + 9 * kBlockSize;
    const auto recordAt = [&](qint64 block, int index) {
        return kFirstBlockAt + (block - 1) * kBlockSize + 6 + qint64(index) * 459;
    };
    struct Case {
        const char *name;
        std::function<void()> damage;
        std::set<qint64> bad;
    };
    std::set<qint64> wholeBlock10;
    for (qint64 number = 9 * kRecordsPerBlock + 1; number <= 10 * kRecordsPerBlock; ++number)
        wholeBlock10.insert(number);
    std::set<qint64> acrossBlockHead = wholeBlock10;
    for (qint64 number = 9 * kRecordsPerBlock - 3; number <= 9 * kRecordsPerBlock; ++number)
        acrossBlockHead.insert(number);
    const Case cases[] = {
        // From inside record 3 of block 10 to inside record 12: the first loses its end, the last
        // its start, those between everything.
        {"4 KiB zeroed among the records",
         [&] { patch(block10 + 1000, QByteArray(4096, '\0')); },
         {318, 319, 320, 321, 322, 323, 324, 325, 326, 327}},
        {"4 KiB zeroed over a block's head", [&] { patch(block10 - 2000, QByteArray(4096, '\0')); }, acrossBlockHead},
        {"a text cut by zero bytes", [&] { patch(recordAt(2, 4) + 4, QByteArray(2, '\0')); }, {40}},
        {"a link to a block seen before", [&] { patch(block10, QByteArray::fromHex("0100")); },
         [] {
             std::set<qint64> rest;
             for (qint64 number = 10 * kRecordsPerBlock + 1; number <= 1000; ++number)
                 rest.insert(number);
             return rest;
         }()},
        {"the file cut inside block 10", [&] { resize(block10 + 5000); },
         [] {
             std::set<qint64> rest;
             for (qint64 number = 9 * kRecordsPerBlock + 1; number <= 1000; ++number)
                 rest.insert(number);
             return rest;
         }()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeTable(1000);
        c.damage();
        const vocab::voctool::ParadoxWords words = readParadoxWords(table());
        EXPECT_EQ(badNumbers(words.badRecords), c.bad)
            << vocab::voctool::describeBadRecords(words.badRecords).toStdString();
        expectReadableKept(words);
    }
}

// Neither our own word table nor a damaged one gets pxlib's sentences, which name no file.
TEST_F(ParadoxFileTest, SaysWhatIsWrongWithWhichFileInItsOwnWords)
{
    vocab::store::createWordTable(m_dir.path());
    EXPECT_EQ(failureOf([&] { readParadoxWords(table()); }),
              table()
                  + QStringLiteral(" is already a word table of this kit, not a Paradox table: use its directory as "
                                   "the word base as it is"));
}
