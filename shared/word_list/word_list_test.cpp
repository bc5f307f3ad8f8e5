#include "shared/word_list/list_encoding.h"
#include "shared/word_list/word_list.h"

#include "shared/core/failure.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using vocab::store::WordRecord;

TEST(DecodeWordList, ReadsUtf8AndDropsItsByteOrderMark)
{
    EXPECT_EQ(vocab::words::decodeWordList(QByteArray("\xEF\xBB\xBF") + QStringLiteral("мать").toUtf8()), QStringLiteral("мать"));
}

TEST(DecodeWordList, ReadsOtherBytesAsWindows1251)
{
    const QByteArray bytes = QStringEncoder("windows-1251").encode(QStringLiteral("1\tmother\tмать\tёж"));
    EXPECT_EQ(vocab::words::decodeWordList(bytes), QStringLiteral("1\tmother\tмать\tёж"));
}

TEST(DecodeWordList, ReadsUtf16WithAByteOrderMark)
{
    const QString text = QStringLiteral("1\tmother\tмать\tёж\r\n");
    EXPECT_EQ(vocab::words::decodeWordList(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(text)), text);
    EXPECT_EQ(vocab::words::decodeWordList(QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom).encode(text)), text);
}

struct BadBytes {
    const char *name;
    QByteArray bytes;
    QString message;  // a part of the failure's message
};

class DecodeWordListRefuses : public testing::TestWithParam<BadBytes> {};

TEST_P(DecodeWordListRefuses, NamingTheLine)
{
    try {
        vocab::words::decodeWordList(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const vocab::Failure &failure) {
        EXPECT_TRUE(failure.message().contains(GetParam().message)) << failure.message().toStdString();
    }
}

const QByteArray kUtf8Line = QStringLiteral("1\tslaughterhouse\tбойня\t\n").toUtf8();
const QByteArray k1251Line = QStringEncoder("windows-1251").encode(QStringLiteral("2\tcow\tкорова\t\n"));

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeWordListRefuses,
    testing::Values(
        BadBytes{"OneWindows1251LineAmongUtf8", kUtf8Line + kUtf8Line + k1251Line + kUtf8Line,
                 "line 3 is not UTF-8 like the rest of the file (its bytes: 32 09 63 6f 77 09 ea ee f0 ee e2 e0 09); "
                 "the file must be in one encoding: convert that line, e.g. with iconv -f WINDOWS-1251 -t UTF-8"},
        BadBytes{"OneUtf8LineAmongWindows1251", k1251Line + kUtf8Line + k1251Line, "line 2 is not Windows-1251 like the rest"},
        BadBytes{"Windows1251AfterAUtf8Mark", "\xEF\xBB\xBF" + k1251Line, "line 1 is not UTF-8"},
        BadBytes{"ZeroByte", kUtf8Line + QByteArray("1\tcat\0\tкот\t", 12), "line 2 holds a zero byte"},
        BadBytes{"BrokenUtf16", QByteArray("\xFF\xFE\x41\x00\x42", 5), "not valid UTF-16 text"}),
    [](const testing::TestParamInfo<BadBytes> &info) { return std::string(info.param.name); });

TEST(ParseWordList, TakesTabSeparatedFieldsAsTheyStandWithAnyLineEnds)
{
    const auto records = vocab::words::parseWordList(QStringLiteral("2\tfather\tотец\t[ˈfɑːðə]\r\n\r\n  \n"
                                                               "1\t mother \tмать, матушка\t\n\t\t\t\n")).records;
    const std::vector<WordRecord> expected{
        {2, "father", "отец", "[ˈfɑːðə]"}, {1, " mother ", "мать, матушка", ""}, {std::nullopt, "", "", ""}};
    EXPECT_EQ(records, expected);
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
    EXPECT_EQ(vocab::words::parseWordList(GetParam().text, GetParam().options).records, GetParam().records);
}

const std::vector<WordRecord> kCatDog{{7, "cat", "кошка", ""}, {8, "dog", "пёс", ""}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordListReads,
    testing::Values(
        GoodList{"ThreeColumns", "7\tcat\tкошка\n8\tdog\tпёс\n", {}, kCatDog},
        GoodList{"TwoColumnsNumbered", "cat\tкошка\ndog\tпёс\n", {.firstNumber = 7}, kCatDog},
        GoodList{"Semicolons", "7; cat ;\"кошка\"\n8;dog;пёс\n", {}, kCatDog},
        GoodList{"SemicolonsWithCommasInside", "7;cat;кошка, киса;\n", {}, {{7, "cat", "кошка, киса", ""}}},
        GoodList{"RecognisedHeader", "Npp\tEnglish\tRussian\n7\tcat\tкошка\n8\tdog\tпёс\n", {}, kCatDog},
        GoodList{"GivenHeader", "a\tb\tc\n7\tcat\tкошка\n8\tdog\tпёс\n", {.header = true}, kCatDog},
        GoodList{"OneNameIsAWordNotAHeader", "back\tспина\n", {.firstNumber = 1}, {{1, "back", "спина", ""}}},
        GoodList{"GivenSeparator", "7|cat|кошка\n8|dog|пёс\n", {.separator = u'|'}, kCatDog},
        GoodList{"FlashcardExport",
                 "#separator:tab\n#html:true\n#tags column:3\ncat\t<b>кошка</b>\tanimals\ndog&amp;co\tпёс<br>собака\t\n",
                 {.firstNumber = 7}, {{7, "cat", "кошка", ""}, {8, "dog&co", "пёс собака", ""}}},
        GoodList{"FlashcardSeparatorName", "#separator:Semicolon\ncat;кошка\ndog;пёс\n", {.firstNumber = 7}, kCatDog}),
    [](const testing::TestParamInfo<GoodList> &info) { return std::string(info.param.name); });

TEST(ParseWordList, ReadsCommaSeparatedLinesWithQuotedFields)
{
    const auto records = vocab::words::parseWordList(QStringLiteral("7, cat, кошка, [kæt]\n"
                                                               "-8,\"dog, hound\",\"\"\"пёс\"\"\",\n")).records;
    const std::vector<WordRecord> expected{{7, "cat", "кошка", "[kæt]"}, {-8, "dog, hound", "\"пёс\"", ""}};
    EXPECT_EQ(records, expected);
}

struct BadList {
    const char *name;
    QString text;
    QString message;
};

class ParseWordListRefuses : public testing::TestWithParam<BadList> {};

TEST_P(ParseWordListRefuses, NamingTheLine)
{
    try {
        vocab::words::parseWordList(GetParam().text);
        FAIL() << "accepted";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), GetParam().message);
    }
}

const QString kGood = QStringLiteral("1\tcat\tкот\t[kæt]\n");
const QString kLong = QString(vocab::store::kWordFieldWidth + 1, u'я');

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordListRefuses,
    testing::Values(
        BadList{"MissingField", kGood + "2\tdog\tпёс\n", "line 2: expected 4 fields separated by tabs like the first record; this line has 3"},
        BadList{"ExtraField", kGood + "2\tdog\tпёс\t\tx\n", "line 2: expected 4 fields separated by tabs like the first record; this line has 5"},
        BadList{"OneField", "cat\n", "line 1: expected 4 fields (Npp, English, Russian, transcription), 3 (no transcription) "
                                      "or 2 (English, Russian) separated by tabs; this line has 1"},
        BadList{"NppNotANumber", kGood + "\n2a\tdog\tпёс\t\n", "line 3: Npp '2a' is not a whole number"},
        BadList{"NppBeyond32Bits", "2147483648\tdog\tпёс\t\n", "line 1: Npp '2147483648' is not a whole number"},
        BadList{"TooLong", "3\tdog\t" + kLong + "\t\n", "line 1: the Russian word has 256 characters, at most 255 fit; shorten it"},
        BadList{"CommaSeparatedInTabFile", kGood + "2,dog,пёс,\n",
                "line 2: expected 4 fields separated by tabs like the first record; this line has 1 with ',': use --separator ','"},
        BadList{"UnclosedQuote", "1,\"dog,пёс,\n", "line 1: a quoted field has no closing quote"},
        BadList{"NoRecords", " \r\n\n", "the file holds no word records"}),
    [](const testing::TestParamInfo<BadList> &info) { return std::string(info.param.name); });

} // namespace
