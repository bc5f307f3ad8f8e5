// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/kvtml_reader.h"

#include "shared/store/testing/failure_of.h"
#include "shared/test_support/qt_print.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using vocab::store::WordRecord;
using vocab::store::testing::failureOf;
using vocab::voctool::KvtmlWords;
using vocab::voctool::readKvtmlWords;

// Runs documents held in memory through readKvtmlWords() and compares the records, the skipped
// count or the whole failure message. Two tables drive most of it: ReadCase rows go through
// KvtmlReads, RefusalCase rows through KvtmlRefuses, and each row's name becomes part of its
// test's name. kvtml2() and entry() build the version 2 documents with a fixed layout, on which
// the line and column numbers in the expected messages depend. Two separate tests cover the exact
// size limit and a document saved by Parley.
KvtmlWords read(QByteArray document, qint64 sizeLimit = vocab::voctool::kKvtmlSizeLimit)
{
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    return readKvtmlWords(buffer, sizeLimit);
}

// A KVTML 2 document with English as identifier 0 and Russian as 1, around ENTRIES.
QByteArray kvtml2(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n<identifiers>\n"
           " <identifier id=\"0\"><name>English</name><locale>en</locale></identifier>\n"
           " <identifier id=\"1\"><name>Russian</name><locale>ru</locale></identifier>\n"
           "</identifiers>\n<entries>\n"
        + entries + "</entries>\n</kvtml>\n";
}

QByteArray entry(const QByteArray &id, const QByteArray &english, const QByteArray &russian)
{
    return "<entry id=\"" + id + "\"><translation id=\"0\">" + english + "</translation><translation id=\"1\">"
        + russian + "</translation></entry>\n";
}

// TEXT in UTF-16 (little-endian, as on the machines the kit runs on) after its byte order mark.
QByteArray utf16WithMark(QStringView text)
{
    const QString marked = QChar(QChar::ByteOrderMark) + text.toString();
    // Each UTF-16 unit is two bytes, hence the doubled size. The bytes are copied, so the result
    // outlives the local string.
    return QByteArray(reinterpret_cast<const char *>(marked.utf16()), marked.size() * 2);
}

// One document and what reading it must give; skipped is named only in rows that leave entries
// out.
struct ReadCase {
    const char *name;
    QByteArray document;
    std::vector<WordRecord> records;
    int skipped = 0;
};

// One character more than a word field holds. The limit counts characters, not bytes: in UTF-8
// this text takes 512.
const QString kLong(256, u'ы');

// The parameter's name has to be a valid and unique test name, so the rows use letters and digits
// only.
class KvtmlReads : public testing::TestWithParam<ReadCase> {};

TEST_P(KvtmlReads, TheRecordsItHolds)
{
    // Read once, so that the records and the skipped count come from the same pass.
    const KvtmlWords words = read(GetParam().document);
    EXPECT_EQ(words.records, GetParam().records);
    EXPECT_EQ(words.skipped, GetParam().skipped);
}

// In the first row line breaks and indents collapse, giving "big dog", while spaces within one
// line stay. In the second, the entry with id 3 loses that number because others carry notes. In
// the third, "Npp five" is no note and id 5 holds; the long text is skipped for want of a Russian
// side, and so is the entry whose number exceeds 32 bits, which makes 2. In windows-1251 the byte
// E9 is a Cyrillic letter, so "caf" ends in one. The KVTML 1 row has Russian in column 0 and
// English in column 2, which its third entry lacks.
INSTANTIATE_TEST_SUITE_P(
    Documents, KvtmlReads,
    testing::Values(
        ReadCase{"LayoutIsNoText",
                 kvtml2(entry("3", "\n  <text>\n    big\n    dog\n  </text>\n", "<text>\t собака \r\n</text>")
                        + entry("4", "<text>  spaced  words </text>", "<text>a<!-- note -->b &amp; c</text>")),
                 {{3, "big dog", "собака", ""}, {4, "  spaced  words ", "ab & c", ""}}},
        ReadCase{"NoteBeforeIdAndBlankSidesOfNotedEntries",
                 kvtml2(entry("0", "<text>cat</text><comment>Npp 9001</comment><pronunciation>[kæt]</pronunciation>",
                              "<text>кот</text>")
                        + entry("1", "<comment>Npp -2147483648</comment>", "<text>пусто</text>")
                        + entry("2", "<text>bird</text><comment>Npp</comment>", "")
                        + entry("3", "<text>added in Parley</text>", "<text>добавлено</text>")),
                 {{9001, "cat", "кот", "[kæt]"},
                  {INT32_MIN, "", "пусто", ""},
                  {std::nullopt, "bird", "", ""},
                  {std::nullopt, "added in Parley", "добавлено", ""}}},
        ReadCase{"OtherCommentsAndEntriesOfOtherPrograms",
                 kvtml2(entry("5", "<text>cat</text><comment>Npp five</comment>", "<text>кот</text>")
                        + entry("x", "<text>dog</text>", "<text>пёс</text>")
                        + entry("6", "<text>" + kLong.toUtf8() + "</text>", "")
                        + entry("7", "<text>mouse</text><comment>Npp 2147483648</comment>", "")),
                 {{5, "cat", "кот", ""}, {std::nullopt, "dog", "пёс", ""}},
                 2},
        ReadCase{"DeclaredEncoding",
                 "<?xml version=\"1.0\" encoding=\"windows-1251\"?><kvtml version=\"2.0\"><identifiers>"
                 "<identifier id=\"a\"><name>English</name></identifier><identifier id=\"b\"><locale>ru_RU</locale>"
                 "</identifier></identifiers><entries><entry id=\"1\"><translation id=\"b\"><text>\xea\xee\xf2</text>"
                 "</translation><translation id=\"a\"><text>caf\xe9</text></translation></entry></entries></kvtml>",
                 {{1, "caf\u0439", "кот", ""}}},
        ReadCase{"Utf16WithItsByteOrderMark",
                 utf16WithMark(u"<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>en</locale>"
                               u"</identifier><identifier id=\"1\"><locale>ru</locale></identifier></identifiers>"
                               u"<entries><entry id=\"2\"><translation id=\"0\"><text>hedgehog</text></translation>"
                               u"<translation id=\"1\"><text>ёж</text></translation></entry></entries></kvtml>"),
                 {{2, "hedgehog", "ёж", ""}}},
        ReadCase{"Kvtml1WithItsLanguagesInTheFirstEntry",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml encoding=\"UTF-8\" generator=\"kvoctrain v0.8\">\n"
                 "<lesson><desc no=\"1\">Animals</desc></lesson>\n"
                 "<e m=\"1\"><o width=\"80\" l=\"ru\">кот</o><t l=\"de\">Katze</t><t l=\"en\" p=\"kæt\">cat</t></e>\n"
                 "<e><o>пёс</o><t>Hund</t><t>dog</t></e>\n<e><o>мышь</o></e>\n</kvtml>\n",
                 {{std::nullopt, "cat", "кот", "kæt"}, {std::nullopt, "dog", "пёс", ""}},
                 1}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// One document and the complete message it must fail with; the limit is given only where the size
// itself is tested.
struct RefusalCase {
    const char *name;
    QByteArray document;
    QString message;
    qint64 sizeLimit = vocab::voctool::kKvtmlSizeLimit;
};

class KvtmlRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(KvtmlRefuses, SayingWhatIsWrongAndWhere)
{
    // The whole text is compared, so a change of wording in the reader has to be made in the table
    // as well.
    EXPECT_EQ(failureOf([] { read(GetParam().document, GetParam().sizeLimit); }), GetParam().message);
}

// Only the entry is repeated, not the document around it. Each entry line is 128 bytes in UTF-8,
// so the twenty come to 2560, well past the limit of 1000 in the size row.
const QByteArray kNumbered = kvtml2(entry("1", "<text>one</text>", "<text>один</text>").repeated(20));

// Where a column is given, it counts characters from 1 up to the point where reading stopped: in
// the mismatched tag row, 34 characters of opening tags and 8 of the closing one make 42. The long
// text rows show that the entry is named by its id and its English word. The comment in the last
// row is never closed and runs for 3 MiB, so it has to be stopped by the limit on a single piece
// of content, which its message names as 1.00 MiB.
INSTANTIATE_TEST_SUITE_P(
    Documents, KvtmlRefuses,
    testing::Values(
        RefusalCase{"Latin1BytesInUtf8", kvtml2(entry("1", "<text>caf\xe9</text>", "<text>кафе</text>")),
                    "line 8, column 44: bytes that are not UTF-8 text; save the file as UTF-8, or name its encoding in "
                    "its first line (<?xml version=\"1.0\" encoding=\"...\"?>)"},
        RefusalCase{"BrokenUtf8InTheRoot", "<kvtml version=\"2.0\" title=\"\xd0\">",
                    "line 1, column 29: bytes that are not UTF-8 text; save the file as UTF-8, or name its encoding "
                    "in its first line (<?xml version=\"1.0\" encoding=\"...\"?>)"},
        RefusalCase{"NotWellFormed", kvtml2("<entry id=\"1\"><translation id=\"0\"></entry>\n"),
                    "line 8, column 42: the file is not well-formed XML (Opening and ending tag mismatch.)"},
        RefusalCase{"Empty", "", "line 1, column 0: the file is not well-formed XML (Premature end of document.)"},
        RefusalCase{"OtherRoot", "<html><body/></html>",
                    "line 1: not a KVTML document: its root element is <html>, not <kvtml>"},
        RefusalCase{"OtherVersion", "<kvtml version=\"3.0\"/>",
                    "line 1: KVTML version \"3.0\" is not read, only 2.0 and version 1 (no version given); save the "
                    "file in KDE Parley as KVTML 2.0"},
        RefusalCase{"Kvtml1WithoutLanguages", "<kvtml>\n<e><o>cat</o><t>кот</t></e>\n</kvtml>",
                    "line 2: this KVTML 1 document (of KDE 3's vocabulary trainer) does not name English and Russian "
                    "(l=\"en\", l=\"ru\") in its first entry; open it in KDE Parley, set its languages and save it, "
                    "then import that file"},
        RefusalCase{"NoEnglish",
                    "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>Deutsch</name><locale>de</locale>"
                    "</identifier><identifier id=\"1\"><name>Русский</name><locale>ru</locale></identifier>"
                    "<identifier id=\"2\"><name>Latin</name></identifier></identifiers><entries/></kvtml>",
                    "line 1: the document has no English language: its identifiers are 0 \"Deutsch\" (locale de), "
                    "1 \"Русский\" (locale ru), 2 \"Latin\" (locale none); in KDE Parley, make one of its languages "
                    "English (locale en) and save it again"},
        RefusalCase{"EntriesBeforeIdentifiers", "<kvtml version=\"2.0\">\n<entries/><identifiers/></kvtml>",
                    "line 2: the document names no languages (identifiers) before its entries; save it again with "
                    "KDE Parley, with an English and a Russian language"},
        RefusalCase{"TextLongerThanAWord",
                    kvtml2(entry("1", "<text>cat</text>", "<text>кот</text>")
                           + entry("12", "<text>dog</text>", "<text>" + kLong.toUtf8() + "</text>")),
                    "line 9: entry 12 (\"dog\"): its Russian text has more than 255 characters, more than a word "
                    "holds; shorten "
                    "it and import again"},
        RefusalCase{"PronunciationLongerThanAWord",
                    kvtml2(entry("4", "<text>cat</text><pronunciation>" + kLong.toUtf8() + "</pronunciation>",
                                 "<text>кот</text>")),
                    "line 8: entry 4 (\"cat\"): its pronunciation has more than 255 characters, more than a word "
                    "holds; shorten "
                    "it and import again"},
        // What export could not write back cannot stand in XML either, even as a reference.
        RefusalCase{"ControlCharacterReference", kvtml2(entry("1", "<text>bell&#7;</text>", "<text>звонок</text>")),
                    "line 8, column 48: the file is not well-formed XML (Invalid character reference.)"},
        RefusalCase{"LoneSurrogateReference", kvtml2(entry("1", "<text>cat</text>", "<text>&#xD800;</text>")),
                    "line 8, column 98: the file is not well-formed XML (Invalid character reference.)"},
        RefusalCase{"PastTheSizeLimit", kNumbered,
                    "the file goes on past 1000 bytes, more than any word list: it is not one, or it never ends; split "
                    "it into smaller files",
                    1000},
        RefusalCase{"EndlessComment", kvtml2("<!--" + QByteArray(3 << 20, ' ')),
                    "line 8: a tag, text or comment there goes on past 1.00 MiB: this is no word list"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// The limit is inclusive: a document of just that many bytes is read to its end. Together with the
// refusal row for 1000 bytes, this covers both sides of the check.
TEST(KvtmlReader, TakesADocumentOfExactlyTheSizeLimit)
{
    EXPECT_EQ(read(kNumbered, kNumbered.size()).records.size(), 20u);
}

// A file that KDE Parley saved from voctool's export of testdata/parley_words.tsv (see the
// README there): every record comes back with its number, although Parley numbered the entries
// anew from 0 and left out the empty texts.
TEST(KvtmlReader, GivesBackTheRecordsOfAnExportThatParleySaved)
{
    QFile saved(QStringLiteral(VOCTOOL_TESTDATA_DIR "/parley_saved.kvtml"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.errorString().toStdString();
    // The rows for 7, 8 and 9001 have blank sides, and 8 has nothing but a pronunciation. They
    // come through because an entry with a note is kept whatever it lacks. The negative number and
    // the largest 32-bit one show that the note carries the whole range of signs and sizes.
    const std::vector<WordRecord> expected{{-3, "bank", "берег", ""},
                                           {1, "cat", "кот", "[kæt]"},
                                           {5, "fish & chips", "рыба <с> картошкой", "[fɪʃ]"},
                                           {7, "", "пусто", ""},
                                           {8, "", "", "[only]"},
                                           {9001, "bird", "", ""},
                                           {2147483647, "hedgehog", "Ёжик", ""}};
    const KvtmlWords words = readKvtmlWords(saved);
    EXPECT_EQ(words.records, expected);
    // Entries with blank sides would be counted here if their notes had not been recognised.
    EXPECT_EQ(words.skipped, 0);
}

} // namespace
