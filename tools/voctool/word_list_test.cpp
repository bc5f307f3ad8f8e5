/*
 * Tests the decoding and the parsing of word lists separately: bytes to text first, then text to
 * records. Accepted lists are compared as whole records, and refused ones by their complete
 * message, so a change of wording or line numbering in the parser shows up here.
 */
#include "word_list.h"

#include "core/failure.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using vocab::store::WordRecord;

TEST(DecodeWordList, ReadsUtf8AndDropsItsByteOrderMark)
{
    EXPECT_EQ(voctool::decodeWordList(QByteArray("\xEF\xBB\xBF") + QStringLiteral("мать").toUtf8()), QStringLiteral("мать"));
}

TEST(DecodeWordList, ReadsOtherBytesAsWindows1251)
{
    // In Windows-1251 these Cyrillic letters are bytes that do not form valid UTF-8, which is what
    // sends the decoder to its second encoding.
    const QByteArray bytes = QStringEncoder("windows-1251").encode(QStringLiteral("1\tmother\tмать\tёж"));
    EXPECT_EQ(voctool::decodeWordList(bytes), QStringLiteral("1\tmother\tмать\tёж"));
}

TEST(DecodeWordList, RefusesAZeroByte)
{
    // The length is given because QByteArray would otherwise end the literal at its zero byte, and
    // there would be nothing to refuse.
    EXPECT_THROW(voctool::decodeWordList(QByteArray("1\tcat\0\tкот\t", 12)), vocab::Failure);
}

TEST(ParseWordList, ReadsTabSeparatedLinesWithAnyLineEnds)
{
    // One list mixes CRLF and LF ends, an empty line and a line of blanks. The comma in the second
    // record's Russian text must stay, since the first line made the list tab-separated.
    const auto records = voctool::parseWordList(QStringLiteral("2\tfather\tотец\t[ˈfɑːðə]\r\n\r\n  \n"
                                                               "1\t mother \tмать, матушка\t\n"));
    const std::vector<WordRecord> expected{{2, "father", "отец", "[ˈfɑːðə]"}, {1, "mother", "мать, матушка", ""}};
    EXPECT_EQ(records, expected);
}

TEST(ParseWordList, ReadsCommaSeparatedLinesWithQuotedFields)
{
    // Covers blanks after commas, a comma inside quotes, doubled quotes at both ends of a field, a
    // negative Npp, and a final comma that leaves the transcription empty.
    const auto records = voctool::parseWordList(QStringLiteral("7, cat, кошка, [kæt]\n"
                                                               "-8,\"dog, hound\",\"\"\"пёс\"\"\",\n"));
    const std::vector<WordRecord> expected{{7, "cat", "кошка", "[kæt]"}, {-8, "dog, hound", "\"пёс\"", ""}};
    EXPECT_EQ(records, expected);
}

// NAME becomes part of the test's name, so it must be unique among the cases and made of letters,
// digits or underscores, as GoogleTest requires.
struct BadList {
    const char *name;
    QString text;
    QString message;
};

class ParseWordListRefuses : public testing::TestWithParam<BadList> {};

TEST_P(ParseWordListRefuses, NamingTheLine)
{
    try {
        voctool::parseWordList(GetParam().text);
        // Reached when the parser throws nothing; without it an accepted bad list would pass the
        // test.
        FAIL() << "accepted";
    } catch (const vocab::Failure &failure) {
        EXPECT_EQ(failure.message(), GetParam().message);
    }
}

// A valid first line for the cases below: it makes the list tab-separated and moves the fault to a
// later line, so the reported number is tested too.
const QString kGood = QStringLiteral("1\tcat\tкот\t[kæt]\n");
// One character over the limit, the shortest text that must be refused.
const QString kLong = QString(vocab::store::kWordFieldWidth + 1, u'я');

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWordListRefuses,
    testing::Values(
        BadList{"MissingField", kGood + "2\tdog\tпёс\n", "line 2: expected 4 fields (Npp, English, Russian, transcription), found 3"},
        BadList{"ExtraField", kGood + "2\tdog\tпёс\t\tx\n", "line 2: expected 4 fields (Npp, English, Russian, transcription), found 5"},
        BadList{"NppNotANumber", kGood + "\n2a\tdog\tпёс\t\n", "line 3: Npp '2a' is not a whole number"},
        BadList{"NppEmpty", "\tdog\tпёс\t\n", "line 1: Npp '' is not a whole number"},
        BadList{"NppBeyond32Bits", "2147483648\tdog\tпёс\t\n", "line 1: Npp '2147483648' is not a whole number"},
        BadList{"EnglishEmpty", kGood + "2\t \tпёс\t\n", "line 2: the English word is empty"},
        BadList{"RussianEmpty", kGood + "2\tdog\t\t\n", "line 2: the Russian word is empty"},
        BadList{"TooLong", "3\tdog\t" + kLong + "\t\n", "line 1: the Russian word has 256 characters, at most 255 fit"},
        BadList{"CommaSeparatedInTabFile", kGood + "2,dog,пёс,\n", "line 2: expected 4 fields (Npp, English, Russian, transcription), found 1"},
        BadList{"UnclosedQuote", "1,\"dog,пёс,\n", "line 1: a quoted field has no closing quote"},
        BadList{"NoRecords", " \r\n\n", "the file holds no word records"}),
    [](const testing::TestParamInfo<BadList> &info) { return std::string(info.param.name); });

} // namespace
