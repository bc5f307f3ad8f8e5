// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool as a user runs it: the built program, started as a process.

#include "shared/store/table.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/paradox_writer.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/files.h"
#include "shared/test_support/process_run.h"
#include "shared/test_support/qt_print.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using vocab::store::testing::WordBase;
using vocab::test_support::readFile;
using vocab::test_support::writeFile;
using ToolRun = vocab::test_support::ProcessRun;

// Runs the built voctool as a process and judges it by its exit code, its two outputs and the
// files it leaves. Bases come from WordBase or from voctool create; helpers that write to a table
// file directly plant the damage, and exports serve to compare one base with another. Several
// suites are tables of cases, where a struct holds one row and a single test body runs it. The
// tests expect 0 for done, 1 for failed, 2 for a wrong command line and 3 for a check that found
// only warnings. Tests of a full disk mount a small file system and are skipped where that is not
// possible.
ToolRun voctool(const QStringList &arguments, const QByteArray &input = {})
{
    return vocab::test_support::runProcess(QStringLiteral(VOCTOOL_PATH), arguments, {.input = input});
}

// Gives each test an empty folder of its own, removed with the fixture. The parameterised suites
// VoctoolImports and VoctoolRefuses build on it for path() and exported().
class Voctool : public testing::Test {
protected:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    // The export text is how the tests compare bases. The check inside is an EXPECT because a
    // fatal assertion cannot stand in a function that returns a value: a failed export marks the
    // test as failed and still returns what was printed.
    QString exported(const QString &base) const
    {
        const ToolRun run = voctool({"export", base});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out;
    }

    QTemporaryDir m_dir;
};

TEST_F(Voctool, RoundTripKeepsCyrillicInNumppOrder)
{
    const QString base = path("base");
    ASSERT_EQ(voctool({"create", base}).exitCode, 0);
    // The numbers come as 3, 1, 2 and hedgehog has no transcription, so the import has to cope
    // with disorder and with a blank last field.
    const QString words = QStringLiteral(
        "3\tson\tсын\t[sʌn]\n1\tmother\tмать, матушка\t[ˈmʌðə]\n2\thedgehog\tЁжик\t\n");
    writeFile(path("words.tsv"), words.toUtf8());
    const ToolRun import = voctool({"import", base, path("words.tsv")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_EQ(import.out, QStringLiteral("imported 3 records into %1\n").arg(base));

    // The export goes by Npp, and a blank transcription still keeps the tab in front of it, so
    // each line has four fields.
    const QString sorted = QStringLiteral(
        "1\tmother\tмать, матушка\t[ˈmʌðə]\n2\thedgehog\tЁжик\t\n3\tson\tсын\t[sʌn]\n");
    EXPECT_EQ(exported(base), sorted);
    ASSERT_EQ(voctool({"export", base, path("out.tsv")}).exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(readFile(path("out.tsv"))), sorted);

    // What export writes, import reads back unchanged.
    const QString copy = path("copy");
    ASSERT_EQ(voctool({"create", copy}).exitCode, 0);
    ASSERT_EQ(voctool({"import", copy, path("out.tsv")}).exitCode, 0);
    EXPECT_EQ(exported(copy), sorted);
    // The last step runs check on the copy, since equal exports say nothing about its indexes.
    EXPECT_EQ(voctool({"check", copy}).exitCode, 0);
}

TEST_F(Voctool, ImportsACommaSeparatedWindows1251File)
{
    const WordBase base;
    // One file covers four points: a quoted field with a comma in it, the Windows-1251 encoding,
    // CRLF line ends and an empty last field. The export then puts 9 before 10, which shows that
    // the numbers are sorted as numbers and not as text.
    const QString words = QStringLiteral("10,\"tea, black\",чай ёлка,[ti:]\r\n9,\"ЁЖ\",Ёж,\r\n");
    writeFile(path("words.csv"), QStringEncoder("windows-1251").encode(words));
    ASSERT_EQ(voctool({"import", base.directory(), path("words.csv")}).exitCode, 0);
    EXPECT_EQ(exported(base.directory()), QStringLiteral("9\tЁЖ\tЁж\t\n10\ttea, black\tчай ёлка\t[ti:]\n"));
}

// One small list in each of the forms people bring, and what import makes of it.
struct BroughtList {
    // The name becomes part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    QByteArray bytes;
    // These go to the end of the command line, after the base and the file.
    QStringList options;
    int exitCode;
    QString result; // the export afterwards (exit 0), or a part of the message
};

// Builds the same two records in the layout a case asks for, with CRLF line ends. The
// transcription can be had only together with the number: when numbered is false, transcribed has
// no effect.
QString sample(const QString &separator, bool numbered, bool transcribed)
{
    const QStringList words[] = {{"7", "slaughterhouse", "бойня", "[ˈslɔːtəhaʊs]"},
                                 {"8", "hedgehog", "Ёжик", "[ˈhɛdʒhɒɡ]"}};
    QString text;
    // mid(start, count) picks the columns: (0, 4) takes all of them, (0, 3) drops the
    // transcription, and (1, 2) leaves just the English and the Russian word, as in slaughterhouse
    // and бойня.
    for (const QStringList &record : words)
        text += record.mid(numbered ? 0 : 1, numbered ? (transcribed ? 4 : 3) : 2).join(separator) + "\r\n";
    return text;
}

// These are the two results that the well-formed lists share: the full records, and the same
// records where the list brought no transcription. The numbers 7 and 8 fit lists without numbers
// too, because the base of the test ends at 6.
const QString kSampleExport = "7\tslaughterhouse\tбойня\t[ˈslɔːtəhaʊs]\n8\thedgehog\tЁжик\t[ˈhɛdʒhɒɡ]\n";
const QString kShortExport = "7\tslaughterhouse\tбойня\t\n8\thedgehog\tЁжик\t\n";

// WithParamInterface adds the parameter to a fixture that is already a Test; TestWithParam would
// bring in a second Test base class.
class VoctoolImports : public Voctool, public testing::WithParamInterface<BroughtList> {};

TEST_P(VoctoolImports, TheListsPeopleBring)
{
    // The one record is there for two reasons: lists without numbers continue from it at 7, and a
    // refused list must leave it alone.
    const WordBase base({{6, "cat", "кот", ""}});
    writeFile(path("list.txt"), GetParam().bytes);
    const ToolRun run = voctool(QStringList{"import", base.directory(), path("list.txt")} + GetParam().options);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    const QString before = "6\tcat\tкот\t\n";
    if (GetParam().exitCode == 0) {
        // After a success the old record must still stand first, followed by the new ones; result
        // holds only the lines that were added.
        EXPECT_EQ(exported(base.directory()), before + GetParam().result);
    } else {
        EXPECT_TRUE(run.err.contains(GetParam().result)) << run.err.toStdString();
        // A refused list must not leave its good lines behind either. MixedEncodings, for one, has
        // two sound lines before the bad third.
        EXPECT_EQ(exported(base.directory()), before);
    }
}

// Lists without numbers continue at 7, except with --number-from 20, which gives 20 and 21. Where
// a header or a #columns line names the columns, the names decide their order. BadSeparatorOption
// expects 2, a wrong command line, while faults in the file give 1. ZeroByte passes a length,
// because a QByteArray made from a plain C string would end at the zero. In QuotedTabFields the
// quotes keep a tab inside a field. NppTooLarge is one more than 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoctoolImports,
    testing::Values(
        BroughtList{"Utf8", sample("\t", true, true).toUtf8(), {}, 0, kSampleExport},
        BroughtList{
            "Windows1251", QStringEncoder("windows-1251").encode(sample(",", true, false)), {}, 0, kShortExport},
        BroughtList{
            "Utf16WithMark",
            QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(sample("\t", true, true)),
            {},
            0,
            kSampleExport},
        BroughtList{"Semicolons", sample(";", true, true).toUtf8(), {}, 0, kSampleExport},
        BroughtList{"Header", ("English\tRussian\r\n" + sample("\t", false, false)).toUtf8(), {}, 0, kShortExport},
        BroughtList{"TwoColumnsFromN",
                    sample("\t", false, false).toUtf8(),
                    {"--number-from", "20"},
                    0,
                    "20\tslaughterhouse\tбойня\t\n21\thedgehog\tЁжик\t\n"},
        BroughtList{"FlashcardExport",
                    ("#separator:tab\n#html:true\n" + sample("\t", false, false)).toUtf8(),
                    {},
                    0,
                    kShortExport},
        BroughtList{"GivenSeparator", sample("|", true, true).toUtf8(), {"--separator", "|"}, 0, kSampleExport},
        BroughtList{
            "BadSeparatorOption", sample("|", true, true).toUtf8(), {"--separator", "||"}, 2, "--separator takes one"},
        BroughtList{"MixedEncodings",
                    sample("\t", true, true).toUtf8() + QStringEncoder("windows-1251").encode("9\tcow\tкорова\t\n"),
                    {},
                    1,
                    "line 3 is not UTF-8 like the rest of the file"},
        BroughtList{"ZeroByte", QByteArray("7\tcat\0\tкот\t\n", 12), {}, 1, "line 1 holds a zero byte"},
        BroughtList{"WordOf300Characters",
                    ("9\t" + QString(300, u'w') + "\tслово\t\n").toUtf8(),
                    {},
                    1,
                    "line 1: the English word has 300 characters, at most 255 fit"},
        BroughtList{"EmptyFile", {}, {}, 1, "the file holds no word records"},
        BroughtList{"RussianColumnFirst",
                    QByteArray("Russian\tEnglish\r\nбойня\tslaughterhouse\r\nЁжик\thedgehog\r\n"),
                    {},
                    0,
                    kShortExport},
        BroughtList{"FlashcardColumns",
                    QByteArray("#separator:tab\n#columns:Russian\tEnglish\nбойня\tslaughterhouse\nЁжик\thedgehog\n"),
                    {},
                    0,
                    kShortExport},
        BroughtList{"RussianFirstWithSemicolons",
                    ("Russian;English\n" + QStringLiteral("бойня;slaughterhouse\nЁжик;hedgehog\n")).toUtf8(),
                    {},
                    0,
                    kShortExport},
        BroughtList{
            "UnknownColumn",
            ("English\tRussian\tNotes\n" + sample("\t", false, false)).toUtf8(),
            {},
            1,
            "line 1: the header line names a column 'Notes', which is none of Npp, English, Russian and Transcription"},
        BroughtList{"QuotedTabFields",
                    QStringLiteral("\"say \"\"hi\"\"\"\tсказать\n\"a\tb\"\tа б\n").toUtf8(),
                    {},
                    0,
                    "7\t\"say \"\"hi\"\"\"\tсказать\t\n8\t\"a\tb\"\tа б\t\n"},
        BroughtList{"NppTooLarge", "2147483648\tcat\tкот\t\n", {}, 1, "line 1: Npp '2147483648' is too large"},
        BroughtList{"Utf16Escape",
                    QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                        .encode(sample("\t", true, true) + "9\tesc\x1b\tэск\t\n"),
                    {},
                    1,
                    "line 3 holds the control character U+001B, which no word holds; remove it"},
        BroughtList{"Utf16UnpairedSurrogate",
                    QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                        .encode(sample("\t", true, true) + QChar(0xD83D) + "\tx\t\t\n"),
                    {},
                    1,
                    "line 3 holds an unpaired surrogate U+D83D"}),
    [](const testing::TestParamInfo<BroughtList> &info) { return std::string(info.param.name); });

TEST_F(Voctool, ImportUpdateMatchesByEnglishWordAndDryRunChangesNothing)
{
    // The second record has its Russian word in the English field on purpose: matching without
    // regard to case has to work for Cyrillic letters as well.
    const WordBase base({{1, "Bird", "птица", ""}, {2, "ёж", "hedgehog", ""}, {3, "cat", "кот", "[kæt]"}});
    // Each line stands for one outcome: BIRD finds Bird and changes it, ЁЖ finds ёж and has
    // nothing new, Cat finds cat and has nothing new, and dog finds no record.
    writeFile(path("again.tsv"), QStringLiteral("BIRD\tптичка\nЁЖ\thedgehog\nCat\tкот\ndog\tпёс\n").toUtf8());
    const QString before = exported(base.directory());
    const ToolRun dry = voctool({"import", "--update", "--dry-run", base.directory(), path("again.tsv")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // The dry run lists just the lines that would do something, with the Npp they would touch; dog
    // would get 4, one more than the largest in the base.
    EXPECT_EQ(dry.out,
              "would add 1, change 1, leave 2 unchanged\n"
              "  line 1: change Npp 1 \"Bird\": птица -> птичка\n"
              "  line 4: add Npp 4 \"dog\" пёс\n");
    EXPECT_EQ(exported(base.directory()), before);

    // The same command without --dry-run must arrive at the same counts, so the preview can be
    // relied on as a forecast.
    const ToolRun run = voctool({"import", "--update", base.directory(), path("again.tsv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("added 1, changed 1, left 2 unchanged in %1\n").arg(base.directory()));
    // The output is captured here and not shown on a terminal, so any progress text in it would be
    // wrong.
    EXPECT_EQ(run.err, "") << "progress where the standard error is no terminal";
    // The match keeps the stored spelling: the record stays Bird although the list says BIRD. The
    // transcription of cat stays as well, since the list has no such column.
    EXPECT_EQ(exported(base.directory()), "1\tBird\tптичка\t\n2\tёж\thedgehog\t\n3\tcat\tкот\t[kæt]\n4\tdog\tпёс\t\n");
}

TEST_F(Voctool, ImportUpdateKeepsHomonymsApartAndListsWhatItCannotMatch)
{
    const WordBase base;
    // Two records share one English word and differ by their numbers, so the word alone cannot
    // tell them apart.
    writeFile(path("banks.tsv"), QStringLiteral("1\tbank\tберег\n2\tbank\tбанк\n").toUtf8());
    ASSERT_EQ(voctool({"import", base.directory(), path("banks.tsv")}).exitCode, 0);
    // With numbers in the list each bank finds its own record, and both lines count as unchanged.
    const ToolRun again = voctool({"import", "--update", base.directory(), path("banks.tsv")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QStringLiteral("added 0, changed 0, left 2 unchanged in %1\n").arg(base.directory()));

    // Without a number this line fits both records. Taking either one would be a guess, so it has
    // to be reported and left out.
    writeFile(path("bank.tsv"), QStringLiteral("bank\tбанк, банка\n").toUtf8());
    const ToolRun dry = voctool({"import", "--update", "--dry-run", base.directory(), path("bank.tsv")});
    EXPECT_EQ(dry.out,
              "would add 0, change 0, leave 0 unchanged; 1 ambiguous line changes nothing\n"
              "  line 1: ambiguous, changes nothing: \"bank\" stands in 2 records: Npp 1 \"bank\", Npp 2 \"bank\"\n");
    // An ambiguous line is no failure: the real run ends with 0, reports the line just as the dry
    // run did, and changes neither record.
    const ToolRun unnumbered = voctool({"import", "--update", base.directory(), path("bank.tsv")});
    ASSERT_EQ(unnumbered.exitCode, 0) << unnumbered.err.toStdString();
    EXPECT_EQ(
        unnumbered.out,
        QStringLiteral(
            "added 0, changed 0, left 0 unchanged in %1; 1 ambiguous line changes nothing\n"
            "  line 1: ambiguous, changes nothing: \"bank\" stands in 2 records: Npp 1 \"bank\", Npp 2 \"bank\"\n")
            .arg(base.directory()));
    EXPECT_EQ(exported(base.directory()), "1\tbank\tберег\t\n2\tbank\tбанк\t\n");
}

TEST_F(Voctool, NumberingRefusesToPassTheLargestNpp)
{
    const WordBase base({{2147483646, "cat", "кот", ""}});
    writeFile(path("two.tsv"), QStringLiteral("dog\tпёс\ncow\tкорова\n").toUtf8());
    // Both ways of importing hand out numbers to new records, so both have to hold the limit.
    for (const QStringList &options : {QStringList{}, QStringList{"--update"}}) {
        const ToolRun run = voctool(QStringList{"import"} + options + QStringList{base.directory(), path("two.tsv")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(
            run.err.contains("two.tsv: line 2: numbered from 2147483647, this record would pass the largest Npp, "
                             "2147483647; number the list from a smaller number; nothing was imported"))
            << run.err.toStdString();
        // Not even dog, which had a valid number, may be in the base: the import is all or
        // nothing.
        EXPECT_EQ(exported(base.directory()), "2147483646\tcat\tкот\t\n");
    }
}

// An endless input is read as a stream and refused at its first line; named as the list file,
// a device is refused before anything is read from it.
TEST_F(Voctool, ImportRefusesAnEndlessInputAtItsFirstLineAndADeviceAsItsFile)
{
    const WordBase base(WordBase::numbered(1));
    // The process is started by hand because the voctool() helper passes its input as a byte
    // array, and an endless input cannot be one.
    QProcess endless;
    endless.setStandardInputFile("/dev/zero");
    endless.start(VOCTOOL_PATH, {"import", base.directory(), "-"});
    // If voctool read to the end before it looked at the lines, it would not stop at all; the
    // limit of a minute turns that into a failure of the test.
    ASSERT_TRUE(endless.waitForFinished(60000)) << "voctool kept reading /dev/zero for a minute";
    EXPECT_EQ(endless.exitCode(), 1);
    const QString err = QString::fromUtf8(endless.readAllStandardError());
    EXPECT_TRUE(err.contains("-: line 1 holds a zero byte")) << err.toStdString();

    // The same device given by name must fail with another message, one about the kind of file and
    // not about its content.
    const ToolRun named = voctool({"import", base.directory(), "/dev/zero"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.err.contains("Cannot open file /dev/zero: it is a device, not a regular file"))
        << named.err.toStdString();
    EXPECT_EQ(exported(base.directory()), "1\tword1\tслово1\t[w1]\n");
}

// One command line that voctool has to refuse, with the file it is given and the message it must
// answer with.
struct BadRun {
    const char *name;
    QStringList arguments; // "@base", "@file" and "@missing" stand for paths of the test
    QByteArray file;       // the content of @file
    QString message;       // a part of what voctool says
};

class VoctoolRefuses : public Voctool, public testing::WithParamInterface<BadRun> {};

TEST_P(VoctoolRefuses, WithAMessageAndNothingWritten)
{
    const WordBase base(WordBase::numbered(2));
    // The export taken beforehand lets one check at the end serve for all rows, whatever command
    // they run.
    const QString before = exported(base.directory());
    writeFile(path("words.tsv"), GetParam().file);
    // The parameter is constant, so the placeholders are replaced in a copy.
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings("@base", base.directory());
    arguments.replaceInStrings("@file", path("words.tsv"));
    // The test does not create this path. The last check makes sure that voctool does not create
    // it either, for instance when an import names a base that is not there.
    arguments.replaceInStrings("@missing", path("missing"));

    const ToolRun run = voctool(arguments);
    // The rows mix failures and wrong command lines, which have different exit codes, so here it
    // is enough that the code is not 0; VoctoolExits checks the numbers.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
    EXPECT_EQ(exported(base.directory()), before);
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

// Rows put this sound line before the faulty one, so that an import that stopped halfway would
// leave a trace in the base.
const QByteArray kGoodLine = "5\tcat\tкот\t[kæt]\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, VoctoolRefuses,
    testing::Values(BadRun{"MissingFields",
                           {"import", "@base", "@file"},
                           kGoodLine + "6\tdog\n",
                           "words.tsv: line 2: expected 4 fields separated by tabs like the first record; this line "
                           "has 2; nothing was imported"},
                    BadRun{"NppNotANumber",
                           {"import", "@base", "@file"},
                           kGoodLine + kGoodLine + "six\tdog\tпёс\t\n",
                           "line 3: Npp 'six' is not a whole number"},
                    BadRun{"ImportFileMissing", {"import", "@base", "@missing"}, {}, "Cannot open file"},
                    BadRun{
                        "ImportDirMissing", {"import", "@missing", "@file"}, kGoodLine, "missing: no such directory"},
                    BadRun{"ExportDirMissing", {"export", "@missing"}, {}, "missing: no such directory"},
                    BadRun{"CheckDirMissing", {"check", "@missing"}, {}, "missing: no such directory"},
                    BadRun{"UnknownCommand", {"frobnicate", "@base"}, {}, "unknown command 'frobnicate'"},
                    BadRun{"NoCommand", {}, {}, "no command given"},
                    BadRun{"TooFewArguments", {"import", "@base"}, {}, "expected voctool import DIR FILE"},
                    BadRun{"TooManyArguments", {"check", "@base", "@file"}, {}, "expected voctool check DIR"},
                    BadRun{"CreateOverABase", {"create", "@base"}, {}, "enru.db already exists: nothing was created"}),
    [](const testing::TestParamInfo<BadRun> &info) { return std::string(info.param.name); });

TEST_F(Voctool, ExportQuotesWhatATabSeparatedLineCannotCarryAndImportReadsItBack)
{
    // The three records hold what could break a line of tab-separated text: a tab, a line feed, a
    // CRLF, quotes inside a word, a lone quote, and a word that is wrapped in quotes itself.
    const WordBase base(
        {{1, "a\tb", "say \"hi\"", ""}, {2, "two\nlines", "две\r\nстроки", "\""}, {3, "\"quoted\"", "x", "\t"}});
    ASSERT_EQ(voctool({"export", base.directory(), path("out.tsv")}).exitCode, 0);
    // A field is quoted when it holds a tab, a line break or a quote, and quotes inside it are
    // doubled. So the lone quote becomes four: one to open, two for the quote itself and one to
    // close. The plain x stays bare.
    EXPECT_EQ(QString::fromUtf8(readFile(path("out.tsv"))),
              "1\t\"a\tb\"\t\"say \"\"hi\"\"\"\t\n"
              "2\t\"two\nlines\"\t\"две\r\nстроки\"\t\"\"\"\"\n"
              "3\t\"\"\"quoted\"\"\"\tx\t\"\t\"\n");
    const WordBase copy;
    const ToolRun run = voctool({"import", copy.directory(), path("out.tsv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(exported(copy.directory()), exported(base.directory()));
    // The Anki format has to carry the same difficult fields, so it gets its own way there and
    // back.
    const ToolRun anki = voctool({"export", "--format", "anki", base.directory(), path("cards.txt")});
    ASSERT_EQ(anki.exitCode, 0) << anki.err.toStdString();
    const WordBase cards;
    ASSERT_EQ(voctool({"import", cards.directory(), path("cards.txt")}).exitCode, 0);
    EXPECT_EQ(exported(cards.directory()), exported(base.directory()));
}

// What export wrote when it read the records through the programs' table, field by field as
// text: the line each record made then.
QByteArray linesAsTheTableReadsThem(const QString &directory)
{
    vocab::store::Table table(QStringLiteral("Table1"));
    table.setDatabaseName(directory);
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    // The helper just looks at the table; opening it read-only keeps the reference from changing
    // what it is compared with.
    table.setReadOnly(true);
    table.open();
    // States the quoting rule a second time, apart from voctool, so that a change of the rule in
    // the program shows up as a difference. A blank value gives an empty text, like a value that
    // is empty.
    const auto quoted = [](const QVariant &value) {
        const QString text = value.isValid() ? value.toString() : QString();
        const bool plain = !text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r')
            && !text.contains(u'"');
        return plain ? text : u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    QByteArray lines;
    // The call asks for up to 100 rows from the first; the test that uses it holds seven, so a
    // longer table would need a larger number.
    for (const std::vector<QVariant> &row : table.rows(0, 100)) {
        // A blank Npp becomes an empty field and not 0. Other values are narrowed to 32 bits.
        const QString npp = row[0].isValid() ? QString::number(std::int32_t(row[0].toLongLong())) : QString();
        lines += (QStringList{npp, quoted(row[1]), quoted(row[2]), quoted(row[3])}.join(u'\t') + u'\n').toUtf8();
    }
    return lines;
}

TEST_F(Voctool, ExportWritesEveryStoredValueAsTheTableReadsIt)
{
    // Values other SQLite tools may have stored: numbers in text fields and texts in Npp, bytes
    // that are no UTF-8, a byte-order mark, a noncharacter, empty texts beside blank ones.
    const WordBase base({{1, "plain", "простой", "[pleɪn]"}});
    // The rows go in through SQL because the kit's own table would not be the way such values get
    // there. CAST of a blob to TEXT stores the bytes as they are, including sequences that no text
    // literal could hold.
    vocab::store::testing::runOnTableFile(
        base.wordFile(),
        QStringLiteral(
            "INSERT INTO enru VALUES (NULL, '', NULL, 'blank Npp');"
            "INSERT INTO enru VALUES ('12', 42, 2.5, x'C3');"
            "INSERT INTO enru VALUES ('abc', CAST(x'EFBBBF626F6D' AS TEXT), CAST(x'EFBFBE' AS TEXT), CAST(x'C0AF' AS "
            "TEXT));"
            "INSERT INTO enru VALUES (2.5, CAST(x'EDA080' AS TEXT), CAST(x'F4908080' AS TEXT), CAST(x'E282' AS TEXT));"
            "INSERT INTO enru VALUES (-2147483648, 'tab\there', 'q\"uote', '');"
            "INSERT INTO enru VALUES (2147483647, x'00', CAST(x'D0' AS TEXT), CAST(x'F09F9880' AS TEXT));"));
    const QByteArray expected = linesAsTheTableReadsThem(base.directory());
    // One record from the start and six inserted make seven. The count shows too that no stored
    // value brought a line break of its own, so a line is a record.
    ASSERT_EQ(expected.count('\n'), 7);
    const ToolRun run = voctool({"export", base.directory(), path("out.tsv")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The bytes are compared as hex because some of them are not valid UTF-8. Splitting at 0a, the
    // line feed, gives one list entry per record, so a failure shows which record differs.
    EXPECT_EQ(QString::fromLatin1(readFile(path("out.tsv")).toHex(' ')).split("0a"),
              QString::fromLatin1(expected.toHex(' ')).split("0a"));
    const ToolRun anki = voctool({"export", "--format", "anki", base.directory(), path("cards.txt")});
    ASSERT_EQ(anki.exitCode, 0) << anki.err.toStdString();
    // The Anki file begins with header lines of its own, so only its end can be compared with the
    // records.
    EXPECT_TRUE(readFile(path("cards.txt")).endsWith(expected));
}

TEST_F(Voctool, GivesHelpOnEachCommand)
{
    const ToolRun top = voctool({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    // The syntax is what both helps must show, and its first word is the command to ask: "import
    // DIR FILE" gives import.
    for (const QString syntax : {"create DIR", "import DIR FILE", "export DIR [FILE]", "check DIR"}) {
        EXPECT_TRUE(top.out.contains("voctool " + syntax)) << syntax.toStdString();
        const ToolRun help = voctool({syntax.section(' ', 0, 0), "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.contains("[options] " + syntax)) << help.out.toStdString();
    }
}

// One command line with its exit code and, where it matters, a piece of its output.
struct ExitRule {
    const char *name;
    QStringList arguments;
    int exitCode;
    QString out; // a part of what voctool writes to its standard output
};

// This suite needs no folder of its own, so it builds on TestWithParam directly and not on
// Voctool.
class VoctoolExits : public testing::TestWithParam<ExitRule> {};

TEST_P(VoctoolExits, ByOneRule)
{
    const WordBase base(WordBase::numbered(1));
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings("@base", base.directory());
    const ToolRun run = voctool(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    // A row with an empty text passes this check whatever was printed; such rows test the exit
    // code alone.
    EXPECT_TRUE(run.out.contains(GetParam().out)) << run.out.toStdString();
}

// Wrong options and commands give 2, also after a valid command name; help and version give 0. The
// Version row expects a version that begins with 0. and has to be changed when the major number
// does.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoctoolExits,
    testing::Values(ExitRule{"Version", {"--version"}, 0, "voctool 0."},
                    ExitRule{"HelpNamesTheProgramAndTheRule", {"--help"}, 0, "Usage: voctool [options] command"},
                    ExitRule{"HelpShowsTheRule", {"--help"}, 0, "0 done, 1 failed"},
                    ExitRule{"QtsHelpAllToo", {"--help-all"}, 0, "Usage: voctool [options] command"},
                    ExitRule{"CommandHelpNamesTheProgram", {"export", "--help"}, 0, "Usage: voctool [options] export"},
                    ExitRule{"UnknownOption", {"--frobnicate"}, 2, ""},
                    ExitRule{"UnknownCommandOption", {"check", "@base", "--frobnicate"}, 2, ""},
                    ExitRule{"UnknownCommand", {"frobnicate"}, 2, ""},
                    ExitRule{"Done", {"check", "@base"}, 0, "sound"}),
    [](const testing::TestParamInfo<ExitRule> &info) { return std::string(info.param.name); });

TEST_F(Voctool, TakesDashForTheStandardStreams)
{
    const WordBase base;
    // The records are given in the wrong order, so the output cannot be a mere echo of the input.
    const QByteArray words = "2\tbird\tптица\t\n1\tcat\tкот\t[kæt]\n";
    const ToolRun import = voctool({"import", base.directory(), "-"}, words);
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    const ToolRun dash = voctool({"export", base.directory(), "-"});
    EXPECT_EQ(dash.exitCode, 0);
    EXPECT_EQ(dash.out, QString::fromUtf8("1\tcat\tкот\t[kæt]\n2\tbird\tптица\t\n"));
    // The export to "-" and the export without a file name must give the same text.
    EXPECT_EQ(exported(base.directory()), dash.out);
    EXPECT_FALSE(QFileInfo::exists(QDir(base.directory()).filePath("-")));
}

// One kind of damage to one of the two table files, and the message by which check must name it.
struct Damage {
    const char *name;
    const char *file; // the table file to damage
    const char *sql;  // run on it; none: the file's bytes are replaced by `bytes`
    // Used only when sql is null; left empty, it turns the table into a file of no bytes.
    QByteArray bytes;
    QString problem;
};

class VoctoolCheck : public testing::TestWithParam<Damage> {};

TEST_P(VoctoolCheck, NamesTheDamage)
{
    const WordBase base(WordBase::numbered(20));
    // The base must pass before it is damaged, or the failure below might have another cause.
    ASSERT_EQ(voctool({"check", base.directory()}).exitCode, 0);
    const QString file = QDir(base.directory()).filePath(GetParam().file);
    // A null pointer picks the second way: the file is overwritten instead of being changed
    // through SQL.
    if (GetParam().sql) {
        vocab::store::testing::runOnTableFile(file, GetParam().sql);
    } else {
        writeFile(file, GetParam().bytes);
    }
    const ToolRun run = voctool({"check", base.directory()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(GetParam().problem)) << run.err.toStdString();
}

// An index of the right name is not enough: IndexOnAnotherField and IndexInAnotherCollation keep
// the name and change what it orders by. FieldMissing drops an index first, because SQLite refuses
// to drop a column that an index uses. EmptyOptionFile expects a missing table and not a broken
// file, since SQLite takes a file of no bytes for an empty database. The planted objects are valid
// SQL in sound files and must still make the check fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoctoolCheck,
    testing::Values(
        Damage{"IndexMissing", "enru.db", "DROP INDEX er", {}, "enru.db: the index er is missing"},
        Damage{"IndexOnAnotherField",
               "enru.db",
               "DROP INDEX numpp; CREATE INDEX numpp ON enru (Eword)",
               {},
               "enru.db: the index numpp orders by (Eword), not by Npp"},
        Damage{"IndexInAnotherCollation",
               "enru.db",
               "DROP INDEX re; CREATE INDEX re ON enru (Rword COLLATE BINARY)",
               {},
               "enru.db: the index re uses the collation BINARY, not vocab_nocase"},
        Damage{"FieldMissing",
               "enru.db",
               "DROP INDEX transcr; ALTER TABLE enru DROP COLUMN Trans",
               {},
               "enru.db: the field Trans is missing"},
        Damage{"FieldOfWrongType",
               "blum.db",
               "DROP TABLE blum; CREATE TABLE blum (Bl INTEGER)",
               {},
               "blum.db: the field Bl is of type 'INTEGER', not a text type"},
        Damage{"TableMissing", "enru.db", "ALTER TABLE enru RENAME TO words", {}, "enru.db: the table enru is missing"},
        Damage{"NotADatabase", "enru.db", nullptr, QByteArray(4096, 'x'), "enru.db: file is not a database"},
        Damage{"EmptyOptionFile", "blum.db", nullptr, {}, "blum.db: the table blum is missing"},
        Damage{"PlantedTrigger",
               "enru.db",
               "CREATE TRIGGER wipe AFTER INSERT ON enru BEGIN DELETE FROM enru; END",
               {},
               "enru.db: the trigger wipe was not made by this kit and may run SQL of whoever made the file: "
               "voctool repair removes it"},
        Damage{"PlantedView",
               "blum.db",
               "CREATE VIEW spy AS SELECT * FROM blum",
               {},
               "blum.db: the view spy was not made by this kit"},
        Damage{"PlantedVirtualTable",
               "enru.db",
               "CREATE VIRTUAL TABLE words USING fts5(text)",
               {},
               "enru.db: the virtual table words was not made by this kit"}),
    [](const testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

TEST_F(Voctool, CheckWarnsOfRecordsTheStripsCannotShowWithItsOwnExitStatus)
{
    // One record lacks the Russian word, one lacks the English word and its number, and cat is
    // whole and must not be mentioned.
    const WordBase base({{905, "bird", "", ""}, {1, "cat", "кот", ""}, {std::nullopt, "", "пёс", ""}});
    const ToolRun run = voctool({"check", base.directory()});
    // The table itself is sound, so the status is 3 and not 1: a script can tell records to look
    // at from damage to repair.
    EXPECT_EQ(run.exitCode, 3);
    // The text is compared whole, so there is one line for each of the two records and no more.
    // They come in the order of Npp, the blank one first, and a dash stands for the blank word.
    EXPECT_EQ(
        run.err,
        "warning: enru.db: the record Npp (blank) (-, пёс) has a blank English word, which the strips cannot show\n"
        "warning: enru.db: the record Npp 905 (bird, -) has a blank Russian word, which the strips cannot show\n");
}

TEST_F(Voctool, CheckNeverCallsAnEmptyWordTableSound)
{
    // A new base has its tables and indexes in order. Finding no records is a warning all the
    // same, so that an import that never took place does not pass for a good base.
    const WordBase base;
    const ToolRun run = voctool({"check", base.directory()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "warning: enru.db: the word table holds no records\n");
    EXPECT_FALSE(run.out.contains("sound")) << run.out.toStdString();
}

// Adds a record through the store's table, as the editor's grid does: a blank cell stays blank.
void appendAsTheEditorDoes(vocab::store::Table &table, const QString &npp, const QString &english,
                           const QString &russian, const QString &transcription)
{
    table.append();
    const std::pair<const char *, const QString *> fields[] = {
        {"Npp", &npp}, {"Eword", &english}, {"Rword", &russian}, {"Trans", &transcription}};
    for (const auto &[field, text] : fields) {
        // A field that is not set stays NULL. Setting it to an empty text could store something
        // else than a blank, and the test below tells the two apart.
        if (!text->isEmpty())
            table.setFieldText(field, *text);
    }
    table.post();
}

TEST_F(Voctool, ExportAndImportAreInversesOverWhatTheEditorWrites)
{
    const QString base = path("base");
    ASSERT_EQ(voctool({"create", base}).exitCode, 0);
    {
        // The table is written through the store and closed within this block, before voctool
        // opens the same file.
        vocab::store::Table table(QStringLiteral("Table1"));
        table.setDatabaseName(QDir(base).absolutePath());
        table.setTableName("enru.db");
        table.open();
        // The letter ё takes two bytes in UTF-8, so a word of the full width shows that the limit
        // counts characters and not bytes.
        const QString longest(vocab::store::kWordFieldWidth, u'ё');
        appendAsTheEditorDoes(table, "905", "bird", "", "");
        appendAsTheEditorDoes(table, "", "nameless", "безымянный", "[ˈneɪmləs]");
        // Two records share Npp 2, this one and the next; export and import must keep them both,
        // and in the same order.
        appendAsTheEditorDoes(table, "2", longest, longest, longest);
        appendAsTheEditorDoes(table, "2", "hedgehog", "ёж", "[ˈhɛdʒhɒɡ]");
        // A record with a number and nothing else must survive too, and its number is negative.
        appendAsTheEditorDoes(table, "-3", "", "", "");
        table.close();
    }
    ASSERT_EQ(voctool({"export", base, path("first.tsv")}).exitCode, 0);
    const QString copy = path("copy");
    ASSERT_EQ(voctool({"create", copy}).exitCode, 0);
    const ToolRun import = voctool({"import", copy, path("first.tsv")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    ASSERT_EQ(voctool({"export", copy, path("second.tsv")}).exitCode, 0);
    // Comparing the bytes of both exports covers blanks, doubled numbers and order at once.
    EXPECT_EQ(readFile(path("second.tsv")), readFile(path("first.tsv")));
    // The blank Npp comes first and then -3, so the order is that of numbers with blanks ahead of
    // them.
    EXPECT_TRUE(readFile(path("first.tsv")).startsWith("\tnameless\tбезымянный\t[ˈneɪmləs]\n-3\t\t\t\n"));

    // Equal bases: the same fields, blanks as blanks (NULL), in the same order of the records.
    const auto dump = [](const QString &directory) {
        QStringList lines;
        // quote() writes a blank as NULL and an empty text as two quote marks, a difference that
        // the export does not show. Ordering by rowid after Npp compares the order of records with
        // the same number.
        for (const QStringList &row : vocab::store::testing::rowsFromTableFile(
                 QDir(directory).filePath("enru.db"),
                 "SELECT quote(Npp), quote(Eword), quote(Rword), quote(Trans) FROM enru ORDER BY Npp, rowid"))
            lines << row.join('|');
        return lines;
    };
    EXPECT_EQ(dump(copy), dump(base));
    // Two empty lists would be equal as well, so the number of records is checked on its own.
    EXPECT_EQ(dump(base).size(), 5);
}

// A small file system of its own that a test can fill, mounted while it lives (it needs root).
class SmallDisk {
public:
    SmallDisk()
    {
        QProcess mount;
        // The size limit makes the disk easy to fill and keeps the rest of the machine out of it.
        mount.start("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", m_dir.path()});
        // Starting mount is not enough: it has to finish in time, end normally and return 0.
        // Without root it does not, and the tests then skip themselves.
        m_mounted = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~SmallDisk()
    {
        // The destructor's body runs before m_dir is destroyed, so the file system is unmounted
        // before its folder is removed.
        if (m_mounted)
            QProcess::execute("umount", {m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    // Writes a filler file until the disk is full, then frees KEEP bytes of it.
    void fill(qint64 keep)
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // The flush is what finds the disk full: QFile buffers, so write() alone could succeed for
        // a block that no longer fits.
        while (filler.write(block) == block.size() && filler.flush()) {}
        filler.close();
        // Cutting the filler gives back close to KEEP bytes: fill(0) leaves nothing, fill(16384)
        // frees four blocks of 4096. The lower bound keeps the size from going negative on a disk
        // smaller than KEEP.
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - keep)));
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

TEST_F(Voctool, OnAFullDiskImportChangesNothingAndNamesTheCause)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): the full-disk case is not tested";
    const QString base = disk.path("base");
    ASSERT_EQ(voctool({"create", base}).exitCode, 0);
    // This record goes in while there is room, so that the base has something to lose.
    ASSERT_EQ(voctool({"import", base, "-"}, "1\tcat\tкот\t\n").exitCode, 0);
    QByteArray words;
    // The lines are numbered 2 to 20001 and come to far more than the 16 KiB left free, so the
    // import runs out of space on the way.
    for (int i = 0; i < 20000; ++i)
        words += QStringLiteral("%1\tword%1\tслово%1\t[wɜːd]\n").arg(i + 2).toUtf8();
    disk.fill(qint64(16) * 1024);

    const ToolRun run = voctool({"import", base, "-"}, words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("database or disk is full; nothing was imported")) << run.err.toStdString();
    // SQLite may roll back by itself when the disk is full, and a ROLLBACK after that fails with a
    // message of its own. The user should see the cause and not that second error.
    EXPECT_FALSE(run.err.contains("rollback")) << run.err.toStdString();
    // The records written before the disk was full must be gone again, and the old one still
    // there.
    EXPECT_EQ(exported(base), "1\tcat\tкот\t\n");
}

// The copy is made and checked beside the base, not in the temporary folder: a full disk there
// is named, with what to do, and leaves nothing behind.
TEST_F(Voctool, RestoreOnAFullDiskSaysTheDiskIsFull)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): the full-disk case is not tested";
    const QString base = disk.path("base");
    ASSERT_EQ(voctool({"create", base}).exitCode, 0);
    ASSERT_EQ(voctool({"import", base, "-"}, "1\tcat\tкот\t\n").exitCode, 0);
    const QString before = exported(base);
    // The copy lies in the usual temporary folder, outside the small disk. Its 3000 records need
    // more than the space left free there.
    const WordBase copy(WordBase::numbered(3000));
    disk.fill(qint64(16) * 1024);
    const ToolRun run = voctool({"restore", base, copy.wordFile()});
    EXPECT_EQ(run.exitCode, 1);
    // The message has to name both ends: the copy that was read and the working file beside the
    // base. The name of that file goes on after the dash, so the check stops there.
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Cannot copy %1 into %2/enru.db.restoring-").arg(copy.wordFile(), base)))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("the disk is full")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Free some space on that disk; nothing was restored")) << run.err.toStdString();
    EXPECT_EQ(exported(base), before);
    // The pattern enru.db.* matches working files such as enru.db.restoring-, but neither the
    // table nor a side file like enru.db-lock.
    EXPECT_TRUE(QDir(base).entryList({"enru.db.*"}, QDir::AllEntries | QDir::Hidden).isEmpty())
        << QDir(base).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
}

TEST_F(Voctool, OnAFullDiskCreateLeavesNothingInTheWayOfARetry)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): the full-disk case is not tested";
    // With 0 bytes kept, create fails at its very beginning, unlike the imports that break off
    // halfway.
    disk.fill(0);
    const ToolRun run = voctool({"create", disk.path("base")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("full")) << run.err.toStdString();
    // A half-made table would make the next create say that the base already exists, so neither
    // file may remain.
    EXPECT_FALSE(QFileInfo::exists(disk.path("base/enru.db")));
    EXPECT_FALSE(QFileInfo::exists(disk.path("base/blum.db")));

    QFile::remove(disk.path("filler"));
    // The retry in the same place is the real test: it succeeds only if the failed run left
    // nothing that counts as a base.
    EXPECT_EQ(voctool({"create", disk.path("base")}).exitCode, 0);
}

TEST_F(Voctool, OnAFullDiskCopyAndMigrateLeaveNothingBehind)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): the full-disk case is not tested";
    // Larger than the whole disk, so that each run fails while it writes.
    const WordBase source(WordBase::numbered(10000));
    const QTemporaryDir old;
    // migrate reads a Paradox table, so the same 10000 records are written in that format too, as
    // ENRU.DB in Windows-1251.
    vocab::store::testing::writeParadoxWordTable(QDir(old.path()).filePath("ENRU.DB"), 1251, WordBase::numbered(10000));
    for (const QStringList &arguments : {QStringList{"copy", source.directory(), disk.path("new")},
                                         QStringList{"migrate", old.path(), disk.path("new")}}) {
        const ToolRun run = voctool(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments[0].toStdString();
        EXPECT_TRUE(run.err.contains("full")) << run.err.toStdString();
        // The filler is not used in this test, so the disk must be empty after a failure; hidden
        // entries are listed as well, or a working file with a dot name would slip through.
        EXPECT_EQ(QDir(disk.path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << "no table and no half-made folder after " << arguments[0].toStdString();
    }
    const WordBase small(WordBase::numbered(3));
    // A small base must now fit under the same name, which shows that the space was given back
    // too.
    ASSERT_EQ(voctool({"copy", small.directory(), disk.path("new")}).exitCode, 0);
    EXPECT_EQ(exported(disk.path("new")), exported(small.directory()));
}

// Counts in the table file itself and not through voctool, so it can be called in a loop while
// another process writes.
int recordCount(const QString &directory)
{
    return int(
        vocab::store::testing::numberFromTableFile(QDir(directory).filePath("enru.db"), "SELECT count(*) FROM enru"));
}

TEST_F(Voctool, BackupTakenWhileAWriterPostsRestoresEveryChangeBeforeIt)
{
    const WordBase base;
    // Another SQLite tool as the writer: 1,000 changes, each its own transaction.
    QString script = ".timeout 20000\n";
    for (int i = 1; i <= 1000; ++i)
        script += QStringLiteral("INSERT INTO enru VALUES (%1, 'word%1', 'слово%1', NULL);\n").arg(i);
    writeFile(path("changes.sql"), script.toUtf8());
    QProcess writer;
    writer.setStandardInputFile(path("changes.sql"));
    // The indexes of the word table use the kit's collation, which the plain sqlite3 shell lacks,
    // so it is loaded as an extension first. With -bail the shell stops at the first error, and
    // the exit code checked below reports it.
    writer.start("sqlite3",
                 {"-bail", "-cmd", QStringLiteral(".load %1").arg(COLLATION_EXTENSION_PATH), base.wordFile()});
    ASSERT_TRUE(writer.waitForStarted(30000)) << "the sqlite3 shell did not start";

    QDeadlineTimer deadline(60000);
    int before = 0;
    // Waits until at least 100 changes are in, so that the backup has something to be measured
    // against. The number seen last is a lower bound for what the copy must hold.
    while ((before = recordCount(base.directory())) < 100 && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_GE(before, 100) << "the writer posted " << before << " changes in a minute, expected 100; it said: "
                           << writer.readAllStandardError().toStdString();
    // The writer has up to 900 changes still to post, so the backup is likely to be taken between
    // two of them.
    const ToolRun backup = voctool({"backup", base.directory(), path("copy.db")});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    ASSERT_TRUE(writer.waitForFinished(120000)) << "the writer did not finish";
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // The backup must not have cost the writer any change: all 1000 are in the base.
    EXPECT_EQ(recordCount(base.directory()), 1000);

    const WordBase restored;
    const ToolRun restore = voctool({"restore", restored.directory(), path("copy.db")});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_EQ(voctool({"check", restored.directory()}).exitCode, 0);
    const QStringList lines = exported(restored.directory()).split('\n', Qt::SkipEmptyParts);
    // What was in the base before the backup began has to be in the copy; how many later changes
    // it caught is left to chance.
    ASSERT_GE(lines.size(), before);
    // Line i must be record i + 1, so the copy holds the changes from the first on without a gap.
    // A copy mixed from several moments could miss one in the middle.
    for (int i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], QStringLiteral("%1\tword%1\tслово%1\t").arg(i + 1));
}

TEST_F(Voctool, RestoreRefusesAFileThatIsNoWordTable)
{
    const WordBase base(WordBase::numbered(3));
    const QString before = exported(base.directory());
    // The file has a plausible size but no SQLite header, so the refusal must come from its
    // content.
    writeFile(path("junk.db"), QByteArray(4096, 'x'));
    const ToolRun run = voctool({"restore", base.directory(), path("junk.db")});
    EXPECT_EQ(run.exitCode, 1);
    // The message has to say what the file is not and that nothing happened; the export below
    // proves the second part.
    EXPECT_TRUE(run.err.contains("is not a word table copy (it is no SQLite database): nothing was restored"))
        << run.err.toStdString();
    EXPECT_EQ(exported(base.directory()), before);
}

// A damaged or missing word table is what a restore is for: only the directory must be there.
TEST_F(Voctool, RestoreBringsBackADamagedOrMissingWordTable)
{
    const WordBase original(WordBase::numbered(4));
    ASSERT_EQ(voctool({"backup", original.directory(), path("copy.db")}).exitCode, 0);
    // The same steps run for both kinds of loss; the trace names the one that failed.
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "damaged");
        const WordBase base(WordBase::numbered(2));
        if (missing)
            ASSERT_TRUE(QFile::remove(base.wordFile()));
        else
            writeFile(base.wordFile(), QByteArray(4096, 'x'));
        const ToolRun run = voctool({"restore", base.directory(), path("copy.db")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A damaged table is kept aside and the message says where. A missing one left nothing to
        // keep, so the message must not speak of a copy.
        EXPECT_EQ(run.out.contains("; the table as it was is in "), !missing) << run.out.toStdString();
        EXPECT_EQ(exported(base.directory()), exported(original.directory()));
        EXPECT_EQ(voctool({"check", base.directory()}).exitCode, 0);
    }
    // A folder that does not exist is more likely a mistyped name than a lost base, so restore
    // must not make it.
    const ToolRun nowhere = voctool({"restore", path("nowhere"), path("copy.db")});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("%1: no such directory").arg(path("nowhere"))))
        << nowhere.err.toStdString();
}

TEST_F(Voctool, RepairRebuildsIndexesAndLockFilesAndKeepsACopy)
{
    const WordBase base(WordBase::numbered(30));
    const QString before = exported(base.directory());
    // One index is missing and one has the right name over the wrong field, so repair has to
    // compare indexes by what they hold.
    vocab::store::testing::runOnTableFile(base.wordFile(),
                                          "DROP INDEX er; DROP INDEX numpp; CREATE INDEX numpp ON enru (Eword)");
    // A folder stands where the lock side file belongs. Repair must not delete it by itself but
    // refuse and say what to remove.
    ASSERT_TRUE(QDir().mkpath(base.wordFile() + "-lock"));
    ASSERT_EQ(voctool({"check", base.directory()}).exitCode, 1);

    const ToolRun refused = voctool({"repair", base.directory()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("enru.db-lock: it is not a regular file (remove it")) << refused.err.toStdString();
    // Once the folder is gone the same command must succeed, so the refusal left the base in a
    // state that can still be repaired.
    ASSERT_TRUE(QDir().rmdir(base.wordFile() + "-lock"));

    const ToolRun run = voctool({"repair", base.directory()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const ToolRun check = voctool({"check", base.directory()});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_EQ(exported(base.directory()), before);
    EXPECT_TRUE(QFileInfo(base.wordFile() + "-lock").isFile());
    // Two runs and one copy: the refused run must not have made any.
    EXPECT_EQ(QDir(base.directory()).entryList({"enru-before-repair-*.db"}, QDir::Files).size(), 1)
        << "one copy, by the run that changed something";
}

// A link planted where a lock side file goes: repair neither empties what it points to nor
// makes anything there, and the side files it makes let the table's group lock records.
TEST_F(Voctool, RepairNeverWritesThroughAPlantedLinkAndMakesSideFilesForTheTablesReaders)
{
    const WordBase base(WordBase::numbered(3));
    writeFile(path("precious.txt"), "keep me");
    // The link has the name that repair would create; opening that name for writing would empty
    // precious.txt.
    ASSERT_TRUE(QFile::link(path("precious.txt"), base.wordFile() + "-lock"));
    const ToolRun refused = voctool({"repair", base.directory()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("enru.db-lock: it is a symbolic link (remove it")) << refused.err.toStdString();
    EXPECT_EQ(readFile(path("precious.txt")), "keep me");
    EXPECT_TRUE(QDir(base.directory()).entryList({"enru-before-repair-*"}).isEmpty());

    ASSERT_TRUE(QFile::remove(base.wordFile() + "-lock"));
    // The tables get the rights 0664, which differ from what the umask below would give, so the
    // side files cannot match them by accident.
    for (const QString &table : {base.wordFile(), base.optionFile()})
        ASSERT_TRUE(QFile::setPermissions(
            table, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther));
    // The child inherits this umask, under which a new file would come out as 0600. It is put back
    // right after the run, so that other tests are not affected.
    const mode_t saved = ::umask(077);
    const ToolRun run = voctool({"repair", base.directory()});
    ::umask(saved);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The word table has two side files and the option table has one; all three have to exist.
    for (const QString &side :
         {base.wordFile() + "-lock", base.wordFile() + "-lock-negative", base.optionFile() + "-lock"}) {
        struct stat info {};
        // lstat() looks at the entry itself and does not follow a link, which stat() would.
        ASSERT_EQ(::lstat(QFile::encodeName(side).constData(), &info), 0) << side.toStdString();
        // The expected 0664 is the tables' mode: under umask 077 it comes about only if repair
        // sets the rights itself.
        EXPECT_EQ(info.st_mode & 0777, 0664u) << side.toStdString();
    }
}

// A rolling copy names its base: restoring it into another base is refused unless forced.
TEST_F(Voctool, RestoreOfAnotherBasesCopyIsRefusedWithoutForce)
{
    const WordBase first(WordBase::numbered(7));
    const WordBase second(WordBase::numbered(2));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rolling copies go into the test's folder and not among those of the user, which also
    // makes the count of one below dependable.
    environment.insert("XDG_STATE_HOME", path("state"));
    const auto run = [&environment](const QStringList &arguments) {
        return vocab::test_support::runProcess(VOCTOOL_PATH, arguments, {.environment = environment});
    };
    ASSERT_EQ(run({"backup", first.directory()}).exitCode, 0);
    const QStringList copies = QDir(path("state/vocab/backups")).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    // The name of the copy begins with the folder name of its base.
    EXPECT_TRUE(copies.first().startsWith(QFileInfo(first.directory()).fileName() + "-"))
        << copies.first().toStdString();
    const QString copy = QDir(path("state/vocab/backups")).filePath(copies.first());

    const vocab::test_support::ProcessRun refused = run({"restore", second.directory(), copy});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("is a copy of another word base, not of")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("--force")) << refused.err.toStdString();
    // The refusal must come before the table is touched: the second base still has its 2 records
    // and not the 7 of the copy.
    EXPECT_EQ(recordCount(second.directory()), 2);

    const vocab::test_support::ProcessRun own = run({"restore", first.directory(), copy});
    EXPECT_EQ(own.exitCode, 0) << own.err.toStdString();
    // The way back into its own base is the normal case, so it must pass without a warning and
    // without --force.
    EXPECT_FALSE(own.err.contains("warning")) << own.err.toStdString();
    const vocab::test_support::ProcessRun forced = run({"restore", "--force", second.directory(), copy});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    // With --force the restore goes ahead but still says that the copy belongs elsewhere.
    EXPECT_TRUE(forced.err.contains("warning: ")) << forced.err.toStdString();
    EXPECT_EQ(recordCount(second.directory()), 7);
}

TEST_F(Voctool, OnAFullDiskBackupLeavesNoPartOfTheCopy)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (it needs root): the full-disk case is not tested";
    const WordBase base(WordBase::numbered(3000));
    disk.fill(qint64(8) * 1024);
    // The folder copies does not exist before the run. The 3000 records do not fit into the 8 KiB
    // left free.
    const ToolRun run = voctool({"backup", base.directory(), disk.path("copies/copy.db")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("full")) << run.err.toStdString();
    // Hidden files count as well, since a working file may have a dot name.
    EXPECT_TRUE(QDir(disk.path("copies")).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(disk.path("copies")).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

// A base as the kit wrote it before letters outside Windows-1251 sorted with their base letter.
void indexInTheEarlierOrder(const WordBase &base)
{
    // REINDEX with the name of a collation rebuilds all indexes that use it, here in the earlier
    // order, and user_version is set to 0 with it. The records themselves stay as they are.
    vocab::store::testing::runOnTableFileInEarlierOrder(base.wordFile(),
                                                        "REINDEX vocab_nocase; PRAGMA user_version = 0");
}

// The earlier order put É after Z; the order of now puts it with E: "dog Éclair eel Zulu".
std::vector<vocab::store::WordRecord> wordsTheTwoOrdersSortApart()
{
    // The earlier order of these words is "dog eel Zulu Éclair", so the place of Éclair alone
    // tells which order an index has. The records are stored in neither order.
    return {{1, "Zulu", "зулу", ""}, {2, "Éclair", "эклер", ""}, {3, "eel", "угорь", ""}, {4, "dog", "собака", ""}};
}

QString wordsInEnglishOrder(const WordBase &base)
{
    // INDEXED BY makes SQLite read through the index er, so the words come out in the order the
    // index holds. Without it SQLite could sort the records anew and hide an index in the wrong
    // order.
    return vocab::store::testing::rowsFromTableFile(
               base.wordFile(),
               "SELECT group_concat(Eword, ' ') FROM (SELECT Eword FROM enru INDEXED BY er "
               "WHERE Eword > '' ORDER BY Eword)")
        .first()
        .first();
}

TEST_F(Voctool, CheckSendsABaseIndexedInTheEarlierOrderToRepair)
{
    // All letters here are in Windows-1251, where both orders agree, so this base needs no repair
    // even though it was indexed the earlier way.
    const WordBase plain({{1, "Zulu", "зулу", ""}, {2, "ёж", "hedgehog", ""}});
    indexInTheEarlierOrder(plain);
    const ToolRun sound = voctool({"check", plain.directory()});
    EXPECT_EQ(sound.exitCode, 0) << "Windows-1251 text is where it always was: " << sound.err.toStdString();

    const WordBase base(wordsTheTwoOrdersSortApart());
    // Checked before the indexes are put in the earlier order, so that the failure after it can
    // only come from the order.
    EXPECT_EQ(voctool({"check", base.directory()}).exitCode, 0) << "a base made now is in the order of now";
    indexInTheEarlierOrder(base);
    const QString before = exported(base.directory());
    const ToolRun check = voctool({"check", base.directory()});
    EXPECT_EQ(check.exitCode, 1);
    // The text is compared whole, so the base has this one fault and check reports nothing beside
    // it.
    EXPECT_EQ(check.err,
              "enru.db: the text indexes are in the order of an earlier version of the kit, which sorted "
              "letters outside Windows-1251 (such as É) after Z: run voctool repair to rebuild them; "
              "no record is lost\n");

    const ToolRun repair = voctool({"repair", base.directory()});
    ASSERT_EQ(repair.exitCode, 0) << repair.err.toStdString();
    const ToolRun again = voctool({"check", base.directory()});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // The exit status of check is not taken on trust: the index is read directly and must have
    // Éclair between dog and eel.
    EXPECT_EQ(wordsInEnglishOrder(base), "dog Éclair eel Zulu");
    EXPECT_EQ(exported(base.directory()), before);
}

// A backup an earlier version of the kit made is restored, in the order in force; the backup
// itself is left as it was.
TEST_F(Voctool, RestoresABackupIndexedInTheEarlierOrder)
{
    const WordBase base(WordBase::numbered(3));
    const WordBase old(wordsTheTwoOrdersSortApart());
    indexInTheEarlierOrder(old);
    // The bytes of the backup are kept to show at the end that restore rebuilt the indexes in its
    // own copy and not in the user's file.
    const QByteArray backup = readFile(old.wordFile());
    const ToolRun restore = voctool({"restore", base.directory(), old.wordFile()});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // Exports go by Npp, so they compare the records and say nothing of the text indexes; the two
    // checks below cover those.
    EXPECT_EQ(exported(base.directory()), exported(old.directory()));
    const ToolRun check = voctool({"check", base.directory()});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_EQ(wordsInEnglishOrder(base), "dog Éclair eel Zulu");
    EXPECT_EQ(readFile(old.wordFile()), backup);
}

// A copy of a base someone sent, with a trigger that wipes the word table at the next insert.
TEST_F(Voctool, APlantedTriggerIsRefusedEverywhereAndRepairRemovesItWithNoRecordLost)
{
    const WordBase base(WordBase::numbered(5));
    const QString before = exported(base.directory());
    const WordBase sent(WordBase::numbered(5));
    // The trigger deletes all records except the one just inserted. If it ran once, the five words
    // would be gone and the loss plain to see.
    const QString plant = QStringLiteral(
        "CREATE TRIGGER wipe AFTER INSERT ON enru BEGIN DELETE FROM enru WHERE rowid<>NEW.rowid; END");
    vocab::store::testing::runOnTableFile(sent.wordFile(), plant);
    // The second trigger does no harm and sits in the option table: what counts is that it is
    // there, in either file, and not what it does.
    vocab::store::testing::runOnTableFile(
        sent.optionFile(), QStringLiteral("CREATE TRIGGER spy AFTER INSERT ON blum BEGIN SELECT 1; END"));

    // The first route by which the trigger could get into a good base is a restore; the base must
    // come out unchanged.
    const ToolRun restore = voctool({"restore", base.directory(), sent.wordFile()});
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_TRUE(restore.err.contains("the trigger wipe was not made by this kit")) << restore.err.toStdString();
    EXPECT_EQ(exported(base.directory()), before);
    const ToolRun copy = voctool({"copy", sent.directory(), path("copied")});
    EXPECT_EQ(copy.exitCode, 1);
    EXPECT_TRUE(copy.err.contains("nothing was copied")) << copy.err.toStdString();
    // The copy must not even leave its new folder behind.
    EXPECT_FALSE(QFileInfo::exists(path("copied")));

    writeFile(path("one.tsv"), "6\tnew\tновое\n");
    // An insert is what would set the trigger off, so the import must refuse before it writes. The
    // message also has to name the command that helps.
    const ToolRun import = voctool({"import", sent.directory(), path("one.tsv")});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_TRUE(
        import.err.contains(QStringLiteral("holds the trigger wipe, which this kit did not make and will not run: "
                                           "nothing was written; run voctool repair %1 to remove it")
                                .arg(sent.directory())))
        << import.err.toStdString();
    // All five records are still there, so the trigger did not run.
    EXPECT_EQ(exported(sent.directory()), before);

    const ToolRun repair = voctool({"repair", sent.directory()});
    ASSERT_EQ(repair.exitCode, 0) << repair.err.toStdString();
    // Repair names each trigger with the file it was in, since the two tables are cleaned
    // separately.
    EXPECT_TRUE(repair.out.contains(QStringLiteral("removed the trigger wipe from %1").arg(sent.wordFile())))
        << repair.out.toStdString();
    EXPECT_TRUE(
        repair.out.contains(QStringLiteral("removed the trigger spy from %1 (as it was in").arg(sent.optionFile())))
        << repair.out.toStdString();
    EXPECT_EQ(voctool({"check", sent.directory()}).exitCode, 0);
    // The same import as before now has to add its record and keep the other five, which proves
    // that the trigger is gone and not just unmentioned.
    ASSERT_EQ(voctool({"import", sent.directory(), path("one.tsv")}).exitCode, 0);
    EXPECT_EQ(exported(sent.directory()), before + "6\tnew\tновое\t\n");
    // The copies repair kept are the files as they were, trigger and all.
    const QStringList kept = QDir(sent.directory()).entryList({"*-before-repair-*.db"}, QDir::Files);
    // One copy for each table, because both files were changed.
    ASSERT_EQ(kept.size(), 2);
    // The filter picks the copy of the word table from the two. A count of 1 shows that the
    // trigger is still in it, so nothing that was removed is lost.
    EXPECT_EQ(vocab::store::testing::numberFromTableFile(
                  QDir(sent.directory()).filePath(kept.filter("enru").first()),
                  "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name = 'wipe'"),
              1);
}

// A named pipe nobody writes as the file to read: refused at once, never waited on.
TEST_F(Voctool, RefusesANamedPipeAsItsInputWithoutWaiting)
{
    const WordBase base(WordBase::numbered(2));
    const QString before = exported(base.directory());
    // Nobody opens the other end of these pipes, so a plain open for reading would wait for ever.
    for (const char *name : {"list.tsv", "words.kvtml", "copy.db"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0) << name;
    // The three cases take three ways of reading: a text list, a KVTML document and a table file.
    // For the last one just the beginning of the message is fixed.
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"import", base.directory(), path("list.tsv")},
         QStringLiteral("Cannot open file %1: it is a named pipe, not a regular file").arg(path("list.tsv"))},
        {{"import", base.directory(), path("words.kvtml")},
         QStringLiteral("Cannot open file %1: it is a named pipe, not a regular file").arg(path("words.kvtml"))},
        {{"restore", base.directory(), path("copy.db")}, QStringLiteral("Cannot open file %1").arg(path("copy.db"))},
    };
    for (const auto &c : cases) {
        const ToolRun run = voctool(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    EXPECT_EQ(exported(base.directory()), before);
}

TEST_F(Voctool, RepairRefusesAFileThatIsNoWordTable)
{
    const WordBase base;
    // The file is replaced by plain text, in which there is nothing to rebuild.
    writeFile(base.wordFile(), "just some text, no table at all");
    const ToolRun run = voctool({"repair", base.directory()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        "is not a word table that repair can mend (enru.db: file is not a database): nothing was changed"))
        << run.err.toStdString();
    // Repair writes to the table file in other cases, so the content is compared byte for byte
    // here: a file it cannot mend must stay as it is.
    EXPECT_EQ(readFile(base.wordFile()), "just some text, no table at all");
}

TEST_F(Voctool, CheckNamesAMissingTableFile)
{
    const WordBase base;
    QFile::remove(base.optionFile());
    const ToolRun run = voctool({"check", base.directory()});
    EXPECT_EQ(run.exitCode, 1);
    // The whole error text is this one line, so the word table, which is there, gave no complaint.
    EXPECT_EQ(run.err, "blum.db: the file is missing\n");
}

TEST_F(Voctool, ImportsTheDemoWordListWhole)
{
    const WordBase base;
    const ToolRun import = voctool({"import", base.directory(), DEMO_WORDS_PATH});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    const QStringList lines = exported(base.directory()).split('\n', Qt::SkipEmptyParts);
    const QStringList demo = QString::fromUtf8(readFile(DEMO_WORDS_PATH)).split('\n', Qt::SkipEmptyParts);
    // Comparing the numbers of lines shows that none was skipped; it also means that the demo list
    // can have no header line.
    EXPECT_EQ(lines.size(), demo.size());
    // The demo list is meant to show complete records, so a blank field in it fails here, as does
    // a line without exactly four fields.
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        for (const QString &field : fields)
            EXPECT_FALSE(field.isEmpty()) << line.toStdString();
    }
}

} // namespace

TEST_F(Voctool, MigrateNamesUnreadableRecordsAndWritesThemOnlyWhenToldToSkip)
{
    const QString old = path("old");
    ASSERT_TRUE(QDir().mkpath(old));
    // This table is written in code page 866 and not 1251, so the export at the end also shows
    // that its Cyrillic letters are read with the right one.
    vocab::store::testing::writeParadoxWordTable(QDir(old).filePath("ENRU.DB"), 866, WordBase::numbered(100));
    vocab::store::testing::writeParadoxOptionTable(QDir(old).filePath("BLUM.DB"), QStringLiteral("Y"));
    QFile table(QDir(old).filePath("ENRU.DB"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    table.seek(6); // the header's record count: 150 where there are 100
    // Hex 96 is 150, with the lowest byte first. The table still holds 100 records, so 50 of those
    // announced cannot be found.
    table.write(QByteArray::fromHex("96000000"));
    table.close();

    const ToolRun refused = voctool({"migrate", old, path("new")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("50 of 150 records of the word table cannot be read; nothing was written"))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("\nrecords 101 to 150: ")) << refused.err.toStdString();
    // Without --skip-bad not even the 100 readable records are written; the user has to choose the
    // loss.
    EXPECT_FALSE(QFile::exists(path("new/enru.db")));

    // The same command with the option takes what can be read, and still lists what it left out.
    const ToolRun skipped = voctool({"migrate", "--skip-bad", old, path("new")});
    ASSERT_EQ(skipped.exitCode, 0) << skipped.err.toStdString();
    EXPECT_TRUE(skipped.err.contains("skipped 50 records that cannot be read:\nrecords 101 to 150: "))
        << skipped.err.toStdString();
    EXPECT_EQ(skipped.out, QStringLiteral("migrated 100 records from %1 to %2\n").arg(old, path("new")));
    WordBase expected(WordBase::numbered(100));
    // The 100 records have to be whole, not merely counted, so they are compared with a base made
    // from the same words.
    EXPECT_EQ(exported(path("new")), exported(expected.directory()));
}

TEST_F(Voctool, ImportTakesAParadoxWordTable)
{
    const QString base = path("base");
    ASSERT_EQ(voctool({"create", base}).exitCode, 0);
    // The table is called WORDS.DB here, so import does not depend on the name ENRU.DB.
    vocab::store::testing::writeParadoxWordTable(path("WORDS.DB"), 1251, WordBase::numbered(3));
    const ToolRun import = voctool({"import", base, path("WORDS.DB")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_EQ(exported(base),
              QStringLiteral("1\tword1\tслово1\t[w1]\n2\tword2\tслово2\t[w2]\n3\tword3\tслово3\t[w3]\n"));

    const ToolRun missing = voctool({"import", base, path("none.db")});
    EXPECT_EQ(missing.exitCode, 1);
    // A missing file is reported in voctool's own words, and the text is compared whole, so no
    // message of a library may be mixed in.
    EXPECT_EQ(missing.err,
              QStringLiteral("voctool import: %1: no such file; nothing was imported\n").arg(path("none.db")));
}

TEST_F(Voctool, ImportRefusesAParadoxTableTextThatExportCouldNotWriteBack)
{
    const WordBase base(WordBase::numbered(1));
    // The second record holds a bell, U+0007. The table file is sound; it is the word that the kit
    // cannot take.
    vocab::store::testing::writeParadoxWordTable(path("WORDS.DB"), 1251,
                                                 {{1, "ok", "да", ""}, {2, "bell\a", "звонок", ""}});
    const ToolRun run = voctool({"import", base.directory(), path("WORDS.DB")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("voctool import: %1: 1 records cannot be read (--skip-bad imports the others):\n"
                             "record 2: the English word holds the control character U+0007, which no word "
                             "holds; remove it; nothing was imported\n")
                  .arg(path("WORDS.DB")));
    // The first record was good but must not be there: without --skip-bad it is all or nothing.
    EXPECT_EQ(exported(base.directory()), "1\tword1\tслово1\t[w1]\n");

    const ToolRun skipped = voctool({"import", "--skip-bad", base.directory(), path("WORDS.DB")});
    ASSERT_EQ(skipped.exitCode, 0) << skipped.err.toStdString();
    // The record that was taken has Npp 1 like the one already in the base. A plain import adds it
    // beside the other and does not replace it.
    EXPECT_EQ(exported(base.directory()), "1\tword1\tслово1\t[w1]\n1\tok\tда\t\n");
}

// 4 KiB zeroed inside a block of a Paradox table: the import names the records it wiped and
// imports nothing, unless told to take the others.
TEST_F(Voctool, ImportOfADamagedParadoxTableNamesTheRecordsAndTakesTheOthersOnlyWhenTold)
{
    const QString base = path("base");
    ASSERT_EQ(voctool({"create", base}).exitCode, 0);
    vocab::store::testing::writeParadoxWordTable(path("WORDS.DB"), 1251, WordBase::numbered(100));
    QFile table(path("WORDS.DB"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    table.seek(0x800 + 16384 + 1000); // inside record 38, the third of the second block
    // A record takes 459 bytes, so a block of 16384 has room for 35. The zeros cover bytes 1000 to
    // 5095 of the second block, which touches its third to its twelfth record: 35 + 3 = 38 to 35 +
    // 12 = 47, ten in all.
    table.write(QByteArray(4096, '\0'));
    table.close();

    const ToolRun refused = voctool({"import", base, path("WORDS.DB")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.err.startsWith(QStringLiteral("voctool import: %1: 10 records cannot be read (--skip-bad imports "
                                              "the others):\nrecord 38: ")
                                   .arg(path("WORDS.DB"))))
        << refused.err.toStdString();
    // Each unreadable record gets its own line, and the last has to be 47, which fixes the other
    // end of the damage.
    EXPECT_TRUE(refused.err.contains(QLatin1String("\nrecord 47: "))) << refused.err.toStdString();
    EXPECT_EQ(exported(base), QString());

    const ToolRun skipped = voctool({"import", "--skip-bad", base, path("WORDS.DB")});
    ASSERT_EQ(skipped.exitCode, 0) << skipped.err.toStdString();
    // 100 records less the 10 damaged ones leave 90, and the report goes on to name those that
    // were skipped.
    EXPECT_TRUE(skipped.out.startsWith(QStringLiteral("imported 90 records into %1\nskipped 10 records that cannot be "
                                                      "read:\nrecord 38: ")
                                           .arg(base)))
        << skipped.out.toStdString();
    std::vector<vocab::store::WordRecord> kept = WordBase::numbered(100);
    // Positions start at 0, so 37 up to but not including 47 are the records 38 to 47.
    kept.erase(kept.begin() + 37, kept.begin() + 47);
    // The temporary base lives until the end of the whole expression, so its folder is still there
    // while it is exported.
    EXPECT_EQ(exported(base), exported(WordBase(kept).directory()));
}

// migrate is given what is not a readable Paradox base: it says what is wrong with which file and
// what to do, never in pxlib's sentences, and writes nothing.
TEST_F(Voctool, MigrateSaysWhatIsWrongWithTheOldTableInItsOwnWords)
{
    const QString old = path("old");
    const QString table = QDir(old).filePath("enru.db");
    struct Case {
        const char *name;
        // The table is made just before its case runs, because the loop clears the folder each
        // time.
        std::function<void()> make;
        QString expected;
    };
    // Gives back a function that writes a sound table of three records and then overwrites a few
    // bytes of it. The inner function captures by copy, because at and bytes are gone by the time
    // it is called.
    const auto patched = [&](qint64 at, const QByteArray &bytes) {
        return [=] {
            vocab::store::testing::writeParadoxWordTable(table, 1251, WordBase::numbered(3));
            QFile file(table);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(at));
            file.write(bytes);
        };
    };
    // Each row has one fault in an otherwise sound table. In the last, the bytes 01 00 set the
    // record size to 1 while the fields add up to 459, so the message can show both numbers.
    const Case cases[] = {
        {"a word base of the kit",
         [&] {
             ASSERT_EQ(voctool({"create", old}).exitCode, 0);
         },
         QStringLiteral("%1 is already a word table of this kit, not a Paradox table").arg(table)},
        {"a password", patched(0x5F, QByteArray::fromHex("01")),
         QStringLiteral("%1 is protected by a password: open it in Paradox and save it without one").arg(table)},
        {"a record size of 1", patched(0x00, QByteArray::fromHex("0100")),
         QStringLiteral("%1: its records are 1 bytes long but its fields take 459: the header is damaged").arg(table)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // What the case before left is removed; otherwise the base made by the first row would
        // still be in the folder for the second.
        QDir(old).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(old));
        c.make();
        const ToolRun run = voctool({"migrate", old, path("new")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("voctool migrate: ") + c.expected)) << run.err.toStdString();
        // These are pieces of the library's own messages; finding one would mean that the error
        // was passed on unchanged.
        EXPECT_FALSE(run.err.contains(QLatin1String("Could not"))
                     || run.err.contains(QLatin1String("paradox database")))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("new/enru.db")));
    }
}

TEST_F(Voctool, SaysWhatToDoWithAParadoxTableWhereItsOwnIsExpected)
{
    const QString old = path("old");
    ASSERT_TRUE(QDir().mkpath(old));
    // The Paradox table has the very name that the kit gives its own word table, so only the
    // content can tell them apart.
    vocab::store::testing::writeParadoxWordTable(QDir(old).filePath("enru.db"), 1251, WordBase::numbered(2));
    const QByteArray before = readFile(QDir(old).filePath("enru.db"));
    // Repair is among the three because it could write to the file. All of them must point to
    // migrate with the full path, ready to be used.
    for (const char *command : {"export", "check", "repair"}) {
        const ToolRun run = voctool({command, old});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_TRUE(run.err.contains(QStringLiteral("%1 is a Paradox table: convert it with voctool migrate %2 NEW_DIR")
                                         .arg(QDir(old).filePath("enru.db"), QDir(old).absolutePath())))
            << command << ": " << run.err.toStdString();
    }
    // None of the three commands may change the old table, since migrate still has to read it.
    EXPECT_EQ(readFile(QDir(old).filePath("enru.db")), before);
}

namespace {

// What the import relies on in a KVTML document, checked apart from the import itself.
void expectKvtmlStructure(const QByteArray &document, int entries)
{
    QXmlStreamReader xml(document);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("kvtml"));
    EXPECT_EQ(xml.attributes().value("version"), QStringLiteral("2.0"));
    QStringList locales;
    int seen = 0;
    // The loop walks through the whole document rather than a fixed path, so it does not depend on
    // how deeply the entries lie.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("locale"))
            locales << xml.readElementText();
        if (xml.isStartElement() && xml.name() == QStringLiteral("translation")) {
            const QString id = xml.attributes().value("id").toString();
            EXPECT_TRUE(id == "0" || id == "1") << id.toStdString();
            // An entry has a translation for each language; counting just the one with id 1 counts
            // each entry once.
            seen += id == "1" ? 1 : 0;
        }
    }
    // The loop also ends when the document is malformed, so the error has to be asked for
    // afterwards.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(locales, QStringList({"en", "ru"}));
    EXPECT_EQ(seen, entries);
}

} // namespace

TEST_F(Voctool, KvtmlRoundTripIsExact)
{
    // The records hold what XML could spoil: markup characters, spaces at both ends of a word,
    // quotes and an apostrophe. Two have a blank word, and one has a blank Npp.
    const QString words = QStringLiteral("2\tfish & chips\tрыба <с> картошкой\t[fɪʃ]\n"
                                         "5\thedgehog\tЁжик\t\n"
                                         "9\t  spaced \t\"кавычки\"\t[']\n"
                                         "\tbird\t\t\n"
                                         "11\t\tпусто\t[only]\n");
    writeFile(path("words.tsv"), words.toUtf8());
    ASSERT_EQ(voctool({"create", path("a")}).exitCode, 0);
    ASSERT_EQ(voctool({"import", path("a"), path("words.tsv")}).exitCode, 0);
    const ToolRun written = voctool({"export", "--format", "kvtml", path("a"), path("words.kvtml")});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    // All five are counted, so records with a blank word are written with their translation
    // elements too.
    expectKvtmlStructure(readFile(path("words.kvtml")), 5);

    ASSERT_EQ(voctool({"create", path("b")}).exitCode, 0);
    const ToolRun import = voctool({"import", path("b"), path("words.kvtml")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    // The records with a blank word come back as well, unlike such entries in the hand-written
    // document of the next test, which import skips.
    EXPECT_EQ(exported(path("b")), exported(path("a")));
}

TEST_F(Voctool, KvtmlImportSkipsAndCountsEntriesWithoutBothWords)
{
    // Russian has the id 0 here and English the id 1 with the locale en_GB. Import must go by the
    // locale of each identifier and not by its number, and accept a regional form of English.
    const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
 <identifiers>
  <identifier id="0"><name>Русский</name><locale>ru</locale></identifier>
  <identifier id="1"><name>English</name><locale>en_GB</locale></identifier>
 </identifiers>
 <entries>
  <entry id="0"><translation id="0"><text>кот</text></translation>
   <translation id="1"><text>cat</text><pronunciation>kæt</pronunciation></translation></entry>
  <entry id="1"><translation id="1"><text>dog</text></translation></entry>
  <entry id="2"><translation id="0"><text>мышь</text></translation><translation id="1"><text></text></translation></entry>
 </entries>
</kvtml>
)";
    writeFile(path("parley.kvtml"), document);
    ASSERT_EQ(voctool({"create", path("base")}).exitCode, 0);
    const ToolRun import = voctool({"import", path("base"), path("parley.kvtml")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    // One of the three entries is whole. The second has no Russian translation at all and the
    // third an English one without text; both count as skipped, and the run still ends with 0.
    EXPECT_EQ(import.out,
              QStringLiteral("imported 1 records into %1\n"
                             "2 entries without an English and a Russian text were skipped\n")
                  .arg(path("base")));
    // The pronunciation is taken as it stands: no brackets are added to it.
    EXPECT_EQ(exported(path("base")), QStringLiteral("0\tcat\tкот\tkæt\n"));

    // The older format has no identifiers with locales, so import cannot know which language is
    // which and refuses it by name.
    writeFile(path("old.kvtml"), R"(<kvtml version="1.0"><e><o>cat</o></e></kvtml>)");
    const ToolRun old = voctool({"import", path("base"), path("old.kvtml")});
    EXPECT_EQ(old.exitCode, 1);
    EXPECT_TRUE(old.err.contains("line 1: this KVTML 1 document (of KDE 3's vocabulary trainer) does not name English "
                                 "and Russian"))
        << old.err.toStdString();
}

TEST_F(Voctool, AnkiExportStartsWithTheImportHeaderLines)
{
    WordBase base(WordBase::numbered(2));
    // No file is named, so the cards go to the standard output.
    const ToolRun run = voctool({"export", "--format", "anki", base.directory()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The #columns line names the fields in the order of the plain export, and the records below
    // it have the same form as there.
    EXPECT_EQ(run.out,
              QStringLiteral("#separator:tab\n#html:false\n#columns:Npp\tEnglish\tRussian\tTranscription\n"
                             "1\tword1\tслово1\t[w1]\n2\tword2\tслово2\t[w2]\n"));
    const ToolRun unknown = voctool({"export", "--format", "csv", base.directory()});
    // An unknown format is a wrong command line, hence 2, and the message lists the formats that
    // exist.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown format 'csv' (text, kvtml or anki)")) << unknown.err.toStdString();
}

TEST_F(Voctool, AnkiExportImportsBackToAnEqualBase)
{
    // The middle record has neither number nor Russian word, so the way through the card file has
    // to keep blanks as blanks and not number the record anew.
    writeFile(path("words.tsv"), QStringLiteral("3\thedgehog\tёжик\t[ˈhedʒhɒɡ]\n\tbird\t\t\n7\tcat\tкот\t\n").toUtf8());
    ASSERT_EQ(voctool({"create", path("a")}).exitCode, 0);
    ASSERT_EQ(voctool({"import", path("a"), path("words.tsv")}).exitCode, 0);
    ASSERT_EQ(voctool({"export", "--format", "anki", path("a"), path("cards.txt")}).exitCode, 0);
    ASSERT_EQ(voctool({"create", path("b")}).exitCode, 0);
    const ToolRun import = voctool({"import", path("b"), path("cards.txt")});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    // Equal exports mean that import took the three header lines for what they are and made no
    // record of them.
    EXPECT_EQ(exported(path("b")), exported(path("a")));
}
