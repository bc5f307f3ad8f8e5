// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/word_list/list_lines.h"
#include "shared/word_list/word_list.h"

#include "shared/core/failure.h"

#include <QBuffer>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using vocab::store::WordRecord;
using vocab::words::ListLimits;

// Every line of BYTES as the list reader hands them out.
QStringList linesOf(const QByteArray &bytes, ListLimits limits = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    vocab::words::ListLines lines(buffer, limits);
    QStringList result;
    while (const auto line = lines.next())
        result << *line;
    return result;
}

vocab::words::ListedWords parsed(const QByteArray &bytes, const vocab::words::ListOptions &options = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return vocab::words::parseWordList(buffer, options);
}

QString failureOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const vocab::Failure &failure) {
        return failure.message();
    }
    return QStringLiteral("(accepted)");
}

// An input that never ends: a pipe from a program that repeats one line for ever.
class EndlessDevice : public QIODevice {
public:
    explicit EndlessDevice(QByteArray line)
        : m_line(std::move(line))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        for (qint64 i = 0; i < size; ++i)
            data[i] = m_line[qsizetype((m_position + i) % m_line.size())];
        m_position += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_line;
    qint64 m_position = 0;
};

TEST(ListLines, ReadsUtf8AndDropsItsByteOrderMark)
{
    EXPECT_EQ(linesOf(QByteArray("\xEF\xBB\xBF") + QStringLiteral("мать\r\nотец").toUtf8()),
              QStringList({"мать\r", "отец"}));
}

TEST(ListLines, ReadsOtherBytesAsWindows1251)
{
    const QByteArray bytes =
        QStringEncoder("windows-1251").encode(QStringLiteral("1\tmother\tмать\tёж\n2\tcat\tкот\n"));
    EXPECT_EQ(linesOf(bytes), QStringList({"1\tmother\tмать\tёж", "2\tcat\tкот"}));
}

TEST(ListLines, ReadsUtf16WithAByteOrderMarkAcrossReads)
{
    // Lines longer than one read of the file, so that characters and lines are cut between reads.
    const QString line = QString(40000, u'ж') + QStringLiteral("\t😀\r");
    const QString text = line + u'\n' + line + u'\n';
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE})
        EXPECT_EQ(linesOf(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom).encode(text)),
                  QStringList({line, line}));
}

struct BadBytes {
    const char *name;
    QByteArray bytes;
    QString message; // a part of the failure's message
};

class ListLinesRefuse : public testing::TestWithParam<BadBytes> {};

TEST_P(ListLinesRefuse, NamingTheLine)
{
    const ListLimits limits{.lineBytes = 1024, .inputBytes = qint64(1024) * 1024};
    const QString message = failureOf([&] { linesOf(GetParam().bytes, limits); });
    EXPECT_TRUE(message.contains(GetParam().message)) << message.toStdString();
}

const QByteArray kUtf8Line = QStringLiteral("1\tslaughterhouse\tбойня\t\n").toUtf8();
const QByteArray k1251Line = QStringEncoder("windows-1251").encode(QStringLiteral("2\tcow\tкорова\t\n"));
QByteArray utf16(const QString &text)
{
    return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListLinesRefuse,
    testing::Values(
        BadBytes{"OneWindows1251LineAmongUtf8", kUtf8Line + kUtf8Line + k1251Line + kUtf8Line,
                 "line 3 is not UTF-8 like the rest of the file (its bytes: 32 09 63 6f 77 09 ea ee f0 ee e2 e0 09); "
                 "the file must be in one encoding: convert that line, e.g. with iconv -f WINDOWS-1251 -t UTF-8"},
        BadBytes{"OneUtf8LineAmongWindows1251", k1251Line + kUtf8Line + k1251Line,
                 "line 2 is not Windows-1251 like the rest"},
        BadBytes{"Windows1251AfterAUtf8Mark", "\xEF\xBB\xBF" + k1251Line, "line 1 is not UTF-8"},
        BadBytes{"ZeroByte", kUtf8Line + QByteArray("1\tcat\0\tкот\t", 12), "line 2 holds a zero byte"},
        BadBytes{"BrokenUtf16", QByteArray("\xFF\xFE\x41\x00\x42", 5), "not valid UTF-16 text"},
        BadBytes{"Utf16ZeroCharacter", utf16(QStringLiteral("1\tcat\tкот\n2\tdog") + QChar(0) + "\tпёс\n"),
                 "line 2 holds the control character U+0000, which no word holds; remove it"},
        BadBytes{"UnpairedSurrogate", utf16(QStringLiteral("1\tcat\tкот\n2\td") + QChar(0xD800) + "og\tпёс\n"),
                 "line 2 holds an unpaired surrogate U+D800, which is no character"},
        BadBytes{"LowSurrogateAlone", utf16(QStringLiteral("cat\t") + QChar(0xDC01) + "\n"),
                 "line 1 holds an unpaired surrogate U+DC01"},
        BadBytes{"Escape", kUtf8Line + "3\tcat\x1b[0m\t\xd0\xba\n", "line 2 holds the control character U+001B"},
        BadBytes{"BellInWindows1251", k1251Line + "4\tbell\x07\t\xea\n", "line 2 holds the control character U+0007"},
        BadBytes{"Backspace", "5\tab\bc\tx\n", "line 1 holds the control character U+0008"},
        BadBytes{"LineOverTheLimit", kUtf8Line + QByteArray(1025, 'a') + "\n", "line 2 is longer than 1 KiB"},
        BadBytes{"LastLineOverTheLimit", kUtf8Line + QByteArray(200000, 'a'), "line 2 is longer than 1 KiB"},
        BadBytes{"Utf16LineOverTheLimit", utf16(QString(600, u'a')), "line 1 is longer than 1 KiB"},
        BadBytes{"InputOverTheLimit",
                 QByteArray(1024 * 1024 / 4 + 1, 'a').replace('a', "ab\tc\n").left(1024 * 1024 + 5),
                 "the input goes on past 1 MiB, more than any word list holds"}),
    [](const testing::TestParamInfo<BadBytes> &info) { return std::string(info.param.name); });

TEST(ListLines, EndsAnEndlessInputAtItsLimit)
{
    EndlessDevice endless("7\tcat\tкот\t\n");
    vocab::words::ListLines lines(endless, {.lineBytes = 1024, .inputBytes = qint64(1024) * 1024});
    const QString message = failureOf([&] {
        while (lines.next()) {}
    });
    EXPECT_TRUE(message.startsWith("the input goes on past 1 MiB")) << message.toStdString();
    EndlessDevice zeros(QByteArray(1, '\0'));
    EXPECT_EQ(failureOf([&] { vocab::words::parseWordList(zeros); }),
              "line 1 holds a zero byte, which no text file holds; save the list as text (UTF-8 or UTF-16)");
}

TEST(ParseWordList, StopsAtItsRecordLimit)
{
    EndlessDevice endless("cat\tкот\n");
    EXPECT_EQ(failureOf([&] { vocab::words::parseWordList(endless, {.maxRecords = 1000}); }),
              "line 1001: the list goes on past 1000 records, more than a word base is made for; split it and import "
              "the parts");
}

TEST(ParseWordList, TakesTabSeparatedFieldsAsTheyStandWithAnyLineEnds)
{
    const auto listed = parsed(
        QStringLiteral("2\tfather\tотец\t[ˈfɑːðə]\r\n\r\n  \n1\t mother \tмать, матушка\t\n\t\t\t\n").toUtf8());
    const std::vector<WordRecord> expected{
        {2, "father", "отец", "[ˈfɑːðə]"}, {1, " mother ", "мать, матушка", ""}, {std::nullopt, "", "", ""}};
    EXPECT_EQ(listed.records, expected);
    EXPECT_EQ(listed.lines, std::vector<int>({1, 4, 5}));
    EXPECT_TRUE(listed.numbered);
    EXPECT_TRUE(listed.transcribed);
}

struct GoodList {
    const char *name;
    QString text;
    vocab::words::ListOptions options;
    std::vector<WordRecord> records;
};

class ParseWordListReads : public testing::TestWithParam<GoodList> {};

TEST_P(ParseWordListReads, TheListsPeopleHave)
{
    EXPECT_EQ(parsed(GetParam().text.toUtf8(), GetParam().options).records, GetParam().records);
}

const std::vector<WordRecord> kCatDog{{7, "cat", "кошка", ""}, {8, "dog", "пёс", ""}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordListReads,
    testing::Values(
        GoodList{"ThreeColumns", "7\tcat\tкошка\n8\tdog\tпёс\n", {}, kCatDog},
        GoodList{"TwoColumnsNumbered", "cat\tкошка\ndog\tпёс\n", {.firstNumber = 7}, kCatDog},
        GoodList{"TwoColumnsUnnumbered",
                 "cat\tкошка\n",
                 {.firstNumber = std::nullopt},
                 {{std::nullopt, "cat", "кошка", ""}}},
        GoodList{"NumberedUpToTheLargestNpp",
                 "cat\tкошка\ndog\tпёс\n",
                 {.firstNumber = 2147483646},
                 {{2147483646, "cat", "кошка", ""}, {2147483647, "dog", "пёс", ""}}},
        GoodList{"Semicolons", "7; cat ;\"кошка\"\n8;dog;пёс\n", {}, kCatDog},
        GoodList{"SemicolonsWithCommasInside", "7;cat;кошка, киса;\n", {}, {{7, "cat", "кошка, киса", ""}}},
        GoodList{"RecognisedHeader", "Npp\tEnglish\tRussian\n7\tcat\tкошка\n8\tdog\tпёс\n", {}, kCatDog},
        GoodList{"RussianColumnFirst", "Russian\tEnglish\nкошка\tcat\nпёс\tdog\n", {.firstNumber = 7}, kCatDog},
        GoodList{"NamedColumnsWithoutNpp",
                 "English;Russian;Transcription\ncat;кот;[kæt]\n",
                 {.firstNumber = 3},
                 {{3, "cat", "кот", "[kæt]"}}},
        GoodList{"RussianNames", "Перевод;Номер;Английский\nкошка;7;cat\nпёс;8;dog\n", {}, kCatDog},
        GoodList{"GivenHeader", "rword\teword\tNPP\nкошка\tcat\t7\nпёс\tdog\t8\n", {.header = true}, kCatDog},
        GoodList{"OneNameIsAWordNotAHeader", "back\tспина\n", {.firstNumber = 1}, {{1, "back", "спина", ""}}},
        GoodList{
            "BlankNppIsARecordNotAHeader", "\tEnglish\tRussian\t\n", {}, {{std::nullopt, "English", "Russian", ""}}},
        GoodList{"GivenSeparator", "7|cat|кошка\n8|dog|пёс\n", {.separator = u'|'}, kCatDog},
        GoodList{
            "FlashcardExport",
            "#separator:tab\n#html:true\n#tags column:3\ncat\t<b>кошка</b>\tanimals\ndog&amp;co\tпёс<br>собака\t\n",
            {.firstNumber = 7},
            {{7, "cat", "кошка", ""}, {8, "dog&co", "пёс собака", ""}}},
        GoodList{"FlashcardColumns",
                 "#separator:tab\n#columns:Russian\tEnglish\tTags\n#tags column:3\nкошка\tcat\tpets\n",
                 {.firstNumber = 7},
                 {{7, "cat", "кошка", ""}}},
        GoodList{"FlashcardSeparatorName", "#separator:Semicolon\ncat;кошка\ndog;пёс\n", {.firstNumber = 7}, kCatDog},
        GoodList{"QuotesInTabs",
                 "\"say \"\"hi\"\"\"\tсказать\n\"a\tb\"\t\"а\"\n",
                 {.firstNumber = 1},
                 {{1, "say \"hi\"", "сказать", ""}, {2, "a\tb", "а", ""}}},
        GoodList{"WordInQuotesIsText",
                 "5\t\"Hamlet\" play\tпьеса\t\n6\t\"a\"b\t\"\"\"x\"\"\" y\t\n",
                 {},
                 {{5, "\"Hamlet\" play", "пьеса", ""}, {6, "\"a\"b", "\"\"\"x\"\"\" y", ""}}},
        GoodList{"WordInQuotesAmongCommas", "5, \"Hamlet\" play ,пьеса\n", {}, {{5, "\"Hamlet\" play", "пьеса", ""}}},
        GoodList{"QuoteInsideAFieldIsText", "5\tit's \"so\"\tтак\t\n", {}, {{5, "it's \"so\"", "так", ""}}},
        GoodList{"QuotedFieldsOverLines",
                 "1\t\"two\r\nlines\"\tдве\t\"\"\r\n2\tcat\t\"кот\n\"\t[kæt]\r\n",
                 {},
                 {{1, "two\r\nlines", "две", ""}, {2, "cat", "кот\n", "[kæt]"}}},
        GoodList{"CommasQuotedWithBlanks", "7, \"cat, tom\" , кошка\n", {}, {{7, "cat, tom", "кошка", ""}}}),
    [](const testing::TestParamInfo<GoodList> &info) { return std::string(info.param.name); });

TEST(ParseWordList, ReadsCommaSeparatedLinesWithQuotedFields)
{
    const auto records =
        parsed(QStringLiteral("7, cat, кошка, [kæt]\n-8,\"dog, hound\",\"\"\"пёс\"\"\",\n").toUtf8()).records;
    const std::vector<WordRecord> expected{{7, "cat", "кошка", "[kæt]"}, {-8, "dog, hound", "\"пёс\"", ""}};
    EXPECT_EQ(records, expected);
}

TEST(ParseWordList, SaysWhichColumnsTheListHas)
{
    const auto named = parsed("English\tRussian\ncat\tкот\n");
    EXPECT_FALSE(named.numbered);
    EXPECT_FALSE(named.transcribed);
    const auto three = parsed("1\tcat\tкот\n");
    EXPECT_TRUE(three.numbered);
    EXPECT_FALSE(three.transcribed);
}

struct BadList {
    const char *name;
    QString text;
    QString message;
    vocab::words::ListOptions options = {};
};

class ParseWordListRefuses : public testing::TestWithParam<BadList> {};

TEST_P(ParseWordListRefuses, NamingTheLine)
{
    EXPECT_EQ(failureOf([&] { parsed(GetParam().text.toUtf8(), GetParam().options); }), GetParam().message);
}

const QString kGood = QStringLiteral("1\tcat\tкот\t[kæt]\n");
const QString kLong = QString(vocab::store::kWordFieldWidth + 1, u'я');

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordListRefuses,
    testing::Values(
        BadList{"MissingField", kGood + "2\tdog\tпёс\n",
                "line 2: expected 4 fields separated by tabs like the first record; this line has 3"},
        BadList{"ExtraField", kGood + "2\tdog\tпёс\t\tx\n",
                "line 2: expected 4 fields separated by tabs like the first record; this line has 5"},
        BadList{"OneField", "cat\n",
                "line 1: expected 4 fields (Npp, English, Russian, transcription), 3 (no transcription) "
                "or 2 (English, Russian) separated by tabs; this line has 1"},
        BadList{"FieldsUnlikeTheHeader", "Russian\tEnglish\nкот\tcat\tx\n",
                "line 2: expected 2 fields separated by tabs like the header line; this line has 3"},
        BadList{"NppNotANumber", kGood + "\n2a\tdog\tпёс\t\n", "line 3: Npp '2a' is not a whole number"},
        BadList{"NppBeyond32Bits", "2147483648\tdog\tпёс\t\n",
                "line 1: Npp '2147483648' is too large: an Npp runs from -2147483648 to 2147483647"},
        BadList{"NppFarBeyond64Bits", "99999999999999999999999\tdog\tпёс\t\n",
                "line 1: Npp '99999999999999999999999' is too large: an Npp runs from -2147483648 to 2147483647"},
        BadList{"NppBelow32Bits", "-2147483649\tdog\tпёс\t\n",
                "line 1: Npp '-2147483649' is too small: an Npp runs from -2147483648 to 2147483647"},
        BadList{"NumberingPastTheLargestNpp",
                "cat\tкот\ndog\tпёс\n",
                "line 2: numbered from 2147483647, this record would pass the largest Npp, 2147483647; number the list "
                "from a smaller number",
                {.firstNumber = 2147483647}},
        BadList{"TooLong", "3\tdog\t" + kLong + "\t\n",
                "line 1: the Russian word has 256 characters, at most 255 fit; shorten it"},
        BadList{"QuotedTooLong", "3\t\"" + kLong + "\"\tdog\t\n",
                "line 1: the English word has 256 characters, at most 255 fit; shorten it"},
        BadList{"CommaSeparatedInTabFile", kGood + "2,dog,пёс,\n",
                "line 2: expected 4 fields separated by tabs like the first record; this line has 1 with ',': use "
                "--separator ','"},
        BadList{"UnclosedQuote", "1,\"dog,пёс,\n", "line 1: a quoted field has no closing quote"},
        BadList{"UnclosedQuoteOverLines", "1\tcat\tкот\t\n2\t\"dog\tпёс\t\n3\tcow\tкорова\t\n",
                "line 2: a quoted field has no closing quote"},
        BadList{
            "UnknownColumn", "English\tRussian\tNotes\ncat\tкот\tpet\n",
            "line 1: the header line names a column 'Notes', which is none of Npp, English, Russian and Transcription; "
            "rename it or leave the column out"},
        BadList{"UnknownGivenColumn",
                "a\tb\tc\n7\tcat\tкошка\n",
                "line 1: the header line names a column 'a', which is none of Npp, English, Russian and Transcription; "
                "rename it or leave the column out",
                {.header = true}},
        BadList{
            "UnknownFlashcardColumn", "#columns:Front\tBack\tExtra\ncat\tкот\tx\n",
            "line 1: the header line names a column 'Extra', which is none of Npp, English, Russian and Transcription; "
            "rename it or leave the column out"},
        BadList{"ColumnNamedTwice", "English\tRussian\tПеревод\ncat\tкот\tкошка\n",
                "line 1: the header line names the Russian column twice ('Russian' and 'Перевод')"},
        BadList{"NoRussianColumn",
                "Npp\tEnglish\n1\tcat\n",
                "line 1: the header line names no Russian column; a word list needs an English and a Russian column",
                {.header = true}},
        BadList{
            "UnnamedColumn", "English\tRussian\t\ncat\tкот\t\n",
            "line 1: the header line leaves column 3 without a name; name it Npp, English, Russian or Transcription"},
        BadList{"NoRecords", " \r\n\n", "the file holds no word records"}),
    [](const testing::TestParamInfo<BadList> &info) { return std::string(info.param.name); });

} // namespace
