// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_table.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vocab::bench {
namespace {

// Checks the table maker from two sides: the tables standing in the source tree's documents
// against the stored run, and tables made from a small invented run against text written out here.
// The first path reads the JSON, turns it into a run, renders it and compares that with what
// stands between each document's markers. The invented run feeds the tests of layout, of row
// choice and of the JSON round trip, while the marker test works on literal text alone.
QString contentsOf(const QString &relativePath)
{
    QFile file(QDir(QStringLiteral(VOCAB_SOURCE_DIR)).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        // The ASSERT macros need a function returning void, so the failure is recorded here and
        // the caller goes on with an empty text.
        ADD_FAILURE() << "cannot read " << qPrintable(file.fileName());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The stored run beside the documents, and the tables in them: scripts/bench writes all three,
// so a figure edited by hand, or a table left from another run, shows here.
TEST(BenchTable, TheDocumentsShowTheStoredRun)
{
    const QJsonDocument stored = QJsonDocument::fromJson(
        contentsOf(QStringLiteral("docs/performance-results.json")).toUtf8());
    // A text that does not parse gives a null document, so this stops on unreadable and malformed
    // files alike.
    ASSERT_TRUE(stored.isObject());
    const StoredRun run = storedRunFrom(stored.object());
    // Rows without a measurement can still be rendered, so an empty run could agree with documents
    // made from it.
    ASSERT_FALSE(run.results.empty());
    const struct {
        const char *file;
        TableRows rows;
    } documents[] = {{"docs/performance.md", TableRows::All}, {"README.md", TableRows::Headline}};
    for (const auto &document : documents) {
        SCOPED_TRACE(document.file);
        const std::optional<QString> shown = tableIn(contentsOf(QLatin1String(document.file)), document.rows);
        ASSERT_TRUE(shown.has_value()) << "the table's marker lines are missing";
        EXPECT_EQ(shown->toStdString(), performanceTable(run, document.rows).toStdString());
    }
}

// The three numbers of a result are the figure and the low and high ends of its spread: 0.5, 0.4,
// 0.6 print as 0.500 ms (0.400–0.600). Everything else is left unmeasured on purpose.
StoredRun smallRun()
{
    StoredRun run;
    // Filled in the order the fields are declared; all four are strings, so a swap would still
    // compile.
    run.context = {QStringLiteral("2027-01-02 03:00 UTC"), QStringLiteral("a machine, 4 cores"),
                   QStringLiteral("0.10 0.20 0.30"), QStringLiteral("1.00 2.00 3.00")};
    // The floor's tick at 10,000 records with its spread; vocstrip's within 1.3x of it and
    // under 1 ms, vocblink's beyond.
    run.results[QStringLiteral("running_tick/floor/10000")][QString()] = {0.5, 0.4, 0.6};
    run.results[QStringLiteral("running_tick/vocstrip/10000")][QString()] = {0.6, 0.55, 0.7};
    run.results[QStringLiteral("running_tick/vocblink/10000")][QString()] = {0.7, std::nullopt, std::nullopt};
    return run;
}

TEST(BenchTable, ShowsEachFigureBesideItsFloorWithSpreadsAndMarks)
{
    // Starts true, so the false expected below must come from the call.
    bool allMet = true;
    const QString table = performanceTable(smallRun(), TableRows::All, &allMet);
    EXPECT_TRUE(table.startsWith(QStringLiteral(
        "Run of 2027-01-02 03:00 UTC on a machine, 4 cores; load average (1, 5, 15 min) 0.10 0.20 0.30 at the "
        "start, 1.00 2.00 3.00 at the end.")));
    EXPECT_TRUE(
        table.contains(QStringLiteral("| running tick vocstrip/10000 | 0.600 ms (0.550–0.700) | floor "
                                      "tick/10000 | 0.500 ms (0.400–0.600) | 1.20 | <= 1 ms, <= 1.3x | pass |\n")))
        << table.toStdString();
    // 0.7 / 0.5 = 1.40 misses 1.3x although 0.7 ms meets 1 ms: one missed target is enough for NO.
    // Without low and high ends the brackets are left out.
    EXPECT_TRUE(table.contains(QStringLiteral("| running tick vocblink/10000 | 0.700 ms | floor tick/10000 | "
                                              "0.500 ms (0.400–0.600) | 1.40 | <= 1 ms, <= 1.3x | NO |\n")));
    // Rows the suite always measures stand in the table when missing, and fail the run.
    EXPECT_TRUE(table.contains(QStringLiteral("| startup/vocedit | not measured |")));
    EXPECT_FALSE(allMet);
    // Optional rows not measured are left out.
    EXPECT_FALSE(table.contains(QStringLiteral("editor_post")));
}

TEST(BenchTable, TheHeadlineTableIsTheHeadlineRowsOfTheWholeOne)
{
    const QString whole = performanceTable(smallRun(), TableRows::All);
    const QString headline = performanceTable(smallRun(), TableRows::Headline);
    EXPECT_TRUE(headline.contains(QStringLiteral("| running tick vocstrip/10000 |")));
    // The leading newline ties the match to a row's first cell, as the vocstrip row also names
    // this floor in a later cell.
    EXPECT_FALSE(headline.contains(QStringLiteral("\n| floor tick/10000 |")));
    EXPECT_TRUE(whole.contains(QStringLiteral("\n| floor tick/10000 |")));
    for (const QString &line : headline.split(QLatin1Char('\n')))
        EXPECT_TRUE(whole.contains(line)) << line.toStdString();
}

TEST(BenchTable, ATableIsWrittenBetweenItsMarkersOnly)
{
    const QString page = QStringLiteral("before\n")
        + *withTable(QStringLiteral("<!-- performance table: made by scripts/bench, not by hand -->\nold\n"
                                    "<!-- end of the performance table -->\nafter\n"),
                     TableRows::All, QStringLiteral("new\n"));
    // The old text goes together with its newline, so a table must bring its own last newline to
    // keep the end marker on a line by itself.
    EXPECT_EQ(page.toStdString(),
              "before\n<!-- performance table: made by scripts/bench, not by hand -->\nnew\n"
              "<!-- end of the performance table -->\nafter\n");
    EXPECT_EQ(tableIn(page, TableRows::All), QStringLiteral("new\n"));
    // The README's markers are its own: the page's table never lands there.
    EXPECT_FALSE(withTable(page, TableRows::Headline, QStringLiteral("x")).has_value());
    EXPECT_FALSE(tableIn(QStringLiteral("no markers"), TableRows::All).has_value());
}

TEST(BenchTable, AStoredRunReadsBackTheSame)
{
    const StoredRun run = smallRun();
    // Goes through the JSON text, not just the object, so the numbers are also printed and parsed.
    const StoredRun back = storedRunFrom(QJsonDocument::fromJson(QJsonDocument(storedRun(run)).toJson()).object());
    // Comparing rendered tables covers the context line and vocblink's absent spread too.
    EXPECT_EQ(performanceTable(back, TableRows::All).toStdString(),
              performanceTable(run, TableRows::All).toStdString());
}

} // namespace
} // namespace vocab::bench
