// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor on a table of 1,000,000 records: the first painted screen after the window is
// built, each of the four sort orders, the jump to the last record, a page of scrolling, the
// post of a change, the find box's seek as the last letter of a word is typed in each order (and
// the first such seek after a switch of the order), its search through the whole table for a
// text no record holds, and an English word typed in number order, found through the other
// fields (the key alone, and up to the found record), each beside raw SQLite doing the least the same step needs; and
// the peak memory of the run. Every step is driven as the user drives it (clicks, keys) and ends with the grid painted.
// And the first screen on a PostgreSQL server base of the same records, beside libpq sending the same SQL as the raw
// first screen to that server. And a new record with the help for new records off and on: Insert, the record painted
// (on: with the next number), and an English word the base holds typed into it, its cell left, painted (on: with the
// line).

#include "bench/bench_bases.h"
#include "bench/bench_server.h"
#include "bench/editor_driver.h"
#include "bench/run_benchmarks.h"
#include "editor/data_grid.h"
#include "editor/editor_window.h"
#include "editor/find_box.h"
#include "editor/find_controller.h"
#include "editor/navigator_bar.h"

#include "shared/store/collation.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using vocab::bench::expectCurrentRow;
using vocab::bench::farWord;
using vocab::bench::finder;
using vocab::bench::keyToGrid;
using vocab::bench::paintGrid;
using vocab::bench::startedEditor;

constexpr int kRecords = 1000000;
constexpr int kScreenRows = 14;         // what the designed window shows
constexpr int kServerFirstScreens = 10; // rounds of each repetition; the server takes 100 connections

// Peak resident memory of the process so far, in MiB (VmHWM).
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

void editorFirstScreen(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
        paintGrid(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peakMiB();
}

// The same on the server base: each round a program of its own, so a new alias each time in a
// working directory whose locator file names it. A session keeps a name on its first connection
// for the program's life, so every round leaves one connection open on the server: the rounds
// are bounded (kServerFirstScreens) to stay well inside the server's connections.
void editorFirstScreenOnServer(benchmark::State &state, vocab::bench::BenchServer &server)
{
    for (auto _ : state) {
        state.PauseTiming();
        const vocab::bench::EditorRunDirectory run(server.defineAlias());
        state.ResumeTiming();
        std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
        paintGrid(*form);
        state.PauseTiming();
        if (form->DataSource1.rowCount() != kRecords)
            throw std::runtime_error("the editor on the server base does not show every record");
        form.reset();
        state.ResumeTiming();
    }
}

void editorSortOrder(benchmark::State &state)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    QPushButton *const buttons[] = {form->Button3, form->Button4, form->Button5, form->Button6};
    QPushButton *target = buttons[state.range(0)];
    QPushButton *other = buttons[(state.range(0) + 1) % 4];
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(other, Qt::LeftButton);
        state.ResumeTiming();
        QTest::mouseClick(target, Qt::LeftButton);
        paintGrid(*form);
    }
    state.counters["peak_MiB"] = peakMiB();
}

void editorJumpToLast(benchmark::State &state)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    keyToGrid(*form, Qt::Key_End, Qt::ControlModifier);
    expectCurrentRow(*form, kRecords - 1);
    for (auto _ : state) {
        state.PauseTiming();
        keyToGrid(*form, Qt::Key_Home, Qt::ControlModifier);
        state.ResumeTiming();
        keyToGrid(*form, Qt::Key_End, Qt::ControlModifier);
    }
    state.counters["peak_MiB"] = peakMiB();
}

void editorPageDown(benchmark::State &state)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    keyToGrid(*form, Qt::Key_PageDown);
    if (form->DataSource1.currentRow() == 0)
        throw std::runtime_error("Page Down did not move");
    for (auto _ : state)
        keyToGrid(*form, Qt::Key_PageDown);
    state.counters["peak_MiB"] = peakMiB();
}

void editorPost(benchmark::State &state)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    keyToGrid(*form, Qt::Key_PageDown); // a record in the middle of the first screens
    QToolButton *post = form->DBNavigator1->button(vocab::vocedit::NavigateButton::Post);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->DBGrid1->setFocus();
        QTest::keyClick(form->DBGrid1, Qt::Key_Right);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x%1").arg(round++ % 2));
        if (form->Table1.state() != vocab::store::Table::State::Edit)
            throw std::runtime_error("typing did not begin a change");
        state.ResumeTiming();
        QTest::mouseClick(post, Qt::LeftButton);
        paintGrid(*form);
    }
    state.counters["peak_MiB"] = peakMiB();
}

// The kit's settings file of the run, holding the help for new records ON or off; the user's
// own settings come back when it goes.
class NewRecordSettings {
public:
    explicit NewRecordSettings(bool on)
        : m_before(qgetenv("XDG_CONFIG_HOME"))
        , m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QDir().mkpath(m_dir.path() + QStringLiteral("/vocab"));
        QFile file(m_dir.path() + QStringLiteral("/vocab/vocab.ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(on ? "[editor]\nnewRecordHelp=true\n" : "") < 0)
            throw std::runtime_error("cannot write the settings file of the run");
    }
    ~NewRecordSettings()
    {
        if (m_wasSet)
            qputenv("XDG_CONFIG_HOME", m_before);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
    bool m_wasSet;
};

// Arg 0: off or on; Arg 1: 0 for Insert painted, 1 for the English word typed and its cell left.
void editorNewRecord(benchmark::State &state)
{
    const bool on = state.range(0) != 0;
    const bool word = state.range(1) != 0;
    const NewRecordSettings settings(on);
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    keyToGrid(*form, Qt::Key_PageDown); // a record in the middle of the first screens
    keyToGrid(*form, Qt::Key_Right);    // the English cell
    for (auto _ : state) {
        if (word) {
            state.PauseTiming();
            keyToGrid(*form, Qt::Key_Insert);
            state.ResumeTiming();
            QTest::keyClick(form->DBGrid1, Qt::Key_W); // opens the cell
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ord500000"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            paintGrid(*form);
            state.PauseTiming();
            const auto *line = form->DBGrid1->findChild<QLabel *>(QStringLiteral("newRecordNotice"));
            if ((line && line->isVisible()) != on)
                throw std::runtime_error("the stored word was not pointed out as it should be");
            keyToGrid(*form, Qt::Key_Escape); // drops the new record
            keyToGrid(*form, Qt::Key_Left);   // back from the Russian cell, where Tab went
            state.ResumeTiming();
        } else {
            keyToGrid(*form, Qt::Key_Insert);
            state.PauseTiming();
            if (form->DataSource1.index(form->DataSource1.currentRow() - form->DataSource1.windowStart(), 0)
                    .data()
                    .toString()
                != (on ? QStringLiteral("1000001") : QString()))
                throw std::runtime_error("the new record does not show the number it should");
            keyToGrid(*form, Qt::Key_Escape);
            state.ResumeTiming();
        }
    }
    state.counters["peak_MiB"] = peakMiB();
}

// The last letter of a word typed into the find box, the found record painted. AFRESH switches
// to the order before each find, so that the find also walks the index once for the milestones
// along the new order.
void editorFindPrefix(benchmark::State &state, bool afresh)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    QPushButton *const buttons[] = {form->Button3, form->Button4, form->Button5, form->Button6};
    QPushButton *order = buttons[state.range(0)];
    QTest::mouseClick(order, Qt::LeftButton);
    QTest::keyClick(form->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *box = finder(*form).box()->textBox();
    int round = 0;
    for (auto _ : state) {
        const QString word = farWord(int(state.range(0)), round++);
        state.PauseTiming();
        if (afresh)
            QTest::mouseClick(order, Qt::LeftButton);
        box->setText(word.chopped(1));
        state.ResumeTiming();
        QTest::keyClicks(box, word.right(1));
        paintGrid(*form);
    }
    if (!finder(*form).box()->status().isEmpty() || form->DataSource1.currentRow() == 0)
        throw std::runtime_error("the find box did not reach the word");
    state.counters["peak_MiB"] = peakMiB();
}

void editorFindContains(benchmark::State &state)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    QTest::keyClick(form->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    vocab::vocedit::FindBox *box = finder(*form).box();
    box->textBox()->setText(QStringLiteral("zzz"));
    for (auto _ : state) {
        QTest::keyClick(box->textBox(), Qt::Key_F3);
        while (finder(*form).isSearching())
            QCoreApplication::processEvents();
        paintGrid(*form);
    }
    if (box->status() != QStringLiteral("Not found"))
        throw std::runtime_error("the search did not go through the table");
    state.counters["peak_MiB"] = peakMiB();
}

// An English word typed in "№ П/п" order, where no number begins with it: its last letter
// seeks in vain, and the search goes on through every field from the first record. KEY_ONLY
// times the key alone (the seek and the first turn of the search, what typing waits for); else
// up to the record three quarters down the table painted.
void editorFindOtherField(benchmark::State &state, bool keyOnly)
{
    std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
    QTest::keyClick(form->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    vocab::vocedit::FindController &find = finder(*form);
    QLineEdit *box = find.box()->textBox();
    const QString word = farWord(1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QTest::keyClick(form->DBGrid1, Qt::Key_F, Qt::ControlModifier);
        box->setText(word.chopped(1));
        state.ResumeTiming();
        QTest::keyClicks(box, word.right(1));
        if (keyOnly)
            state.PauseTiming();
        while (find.isSearching())
            QCoreApplication::processEvents();
        paintGrid(*form);
        if (keyOnly)
            state.ResumeTiming();
    }
    if (form->DataSource1.currentRow() < 700000 || !find.box()->status().startsWith(QStringLiteral("Found")))
        throw std::runtime_error("the find box did not reach the word in another field");
    state.counters["peak_MiB"] = peakMiB();
}

// The baselines: one connection to the table file, the statements a grid needs at least.
class RawTable {
public:
    RawTable()
    {
        const QString file = QDir(vocab::bench::benchBase(kRecords)).filePath(QStringLiteral("enru.db"));
        if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        vocab::store::registerCollation(m_db); // the text indexes need it
    }
    ~RawTable() { sqlite3_close(m_db); }
    RawTable(const RawTable &) = delete;
    RawTable &operator=(const RawTable &) = delete;

    // Runs SQL with one bound whole number, reading every row it gives.
    void run(const char *sql, sqlite3_int64 value = 0) const
    {
        run(sql, [value](sqlite3_stmt *statement) { sqlite3_bind_int64(statement, 1, value); });
    }
    // The same with one bound text.
    void run(const char *sql, const char *text) const
    {
        run(sql, [text](sqlite3_stmt *statement) { sqlite3_bind_text(statement, 1, text, -1, SQLITE_STATIC); });
    }

private:
    void run(const char *sql, const std::function<void(sqlite3_stmt *)> &bind) const
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        if (sqlite3_bind_parameter_count(statement) > 0)
            bind(statement);
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }

    sqlite3 *m_db = nullptr;
};

void rawFirstScreen(benchmark::State &state)
{
    for (auto _ : state) {
        RawTable table;
        table.run("SELECT count(*) FROM enru");
        table.run("SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Npp LIMIT 14");
    }
}

// The same SQL through libpq on a new connection to the server base.
void rawFirstScreenOnServer(benchmark::State &state, const vocab::bench::BenchServer &server)
{
    for (auto _ : state) {
        const vocab::store::pg::Connection connection(server.connectionString());
        benchmark::DoNotOptimize(
            connection.exec(QStringLiteral("count"), QStringLiteral("SELECT count(*) FROM enru")).integer(0, 0));
        const auto screen = connection.exec(QStringLiteral("screen"),
                                            QStringLiteral("SELECT \"Npp\", \"Eword\", \"Rword\", \"Trans\" FROM enru"
                                                           " ORDER BY \"Npp\" NULLS FIRST, id LIMIT 14"));
        if (screen.rowCount() != kScreenRows)
            throw std::runtime_error("the raw first screen on the server read too few rows");
    }
}

void rawSortOrder(benchmark::State &state)
{
    const char *const screens[] = {
        "SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Npp LIMIT 14",
        "SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Eword LIMIT 14",
        "SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Rword LIMIT 14",
        "SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Trans LIMIT 14",
    };
    RawTable table;
    for (auto _ : state) {
        table.run("SELECT count(*) FROM enru");
        table.run(screens[state.range(0)]);
    }
}

void rawJumpToLast(benchmark::State &state)
{
    RawTable table;
    for (auto _ : state)
        table.run("SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Npp DESC LIMIT 14");
}

void rawPageDown(benchmark::State &state)
{
    RawTable table;
    sqlite3_int64 after = 0;
    for (auto _ : state) {
        table.run("SELECT Npp, Eword, Rword, Trans FROM enru WHERE Npp > ?1 ORDER BY Npp LIMIT 14", after);
        after = (after + kScreenRows) % kRecords;
    }
}

void rawPost(benchmark::State &state)
{
    RawTable table;
    int round = 0;
    for (auto _ : state)
        table.run(round++ % 2 ? "UPDATE enru SET Eword = 'word20' WHERE rowid = ?1"
                              : "UPDATE enru SET Eword = 'x1' WHERE rowid = ?1",
                  20);
}

// The seek a find needs at least: the first record not below the word, and a screen from it.
void rawFindPrefix(benchmark::State &state)
{
    const char *const seeks[] = {
        "SELECT Npp, Eword, Rword, Trans FROM enru WHERE Npp >= CAST(?1 AS INTEGER) ORDER BY Npp LIMIT 14",
        "SELECT Npp, Eword, Rword, Trans FROM enru WHERE Eword >= ?1 ORDER BY Eword LIMIT 14",
        "SELECT Npp, Eword, Rword, Trans FROM enru WHERE Rword >= ?1 ORDER BY Rword LIMIT 14",
        "SELECT Npp, Eword, Rword, Trans FROM enru WHERE Trans >= ?1 ORDER BY Trans LIMIT 14",
    };
    const QByteArray words[] = {farWord(int(state.range(0)), 0).toUtf8(), farWord(int(state.range(0)), 1).toUtf8()};
    RawTable table;
    int round = 0;
    for (auto _ : state)
        table.run(seeks[state.range(0)], words[round++ % 2].constData());
}

// SQLite's own scan of the whole table for a text in any of the four fields.
void rawFindContains(benchmark::State &state)
{
    RawTable table;
    for (auto _ : state)
        table.run("SELECT count(*) FROM enru WHERE Npp LIKE ?1 OR Eword LIKE ?1 OR Rword LIKE ?1 OR Trans LIKE ?1",
                  "%zzz%");
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    QApplication application(argc, argv);
    // The editor reads its locator file from the current directory.
    const vocab::bench::EditorRunDirectory run(QDir(vocab::bench::benchBase(kRecords)).absolutePath());

    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("editor_first_screen", editorFirstScreen)->Unit(ms);
    benchmark::RegisterBenchmark("raw_first_screen", rawFirstScreen)->Unit(ms);
    for (int order = 0; order < 4; ++order) {
        benchmark::RegisterBenchmark("editor_sort_order", editorSortOrder)->Arg(order)->Unit(ms);
        benchmark::RegisterBenchmark("raw_sort_order", rawSortOrder)->Arg(order)->Unit(ms);
    }
    benchmark::RegisterBenchmark("editor_jump_to_last", editorJumpToLast)->Unit(ms);
    benchmark::RegisterBenchmark("raw_jump_to_last", rawJumpToLast)->Unit(ms);
    benchmark::RegisterBenchmark("editor_page_down", editorPageDown)->Unit(ms);
    benchmark::RegisterBenchmark("raw_page_down", rawPageDown)->Unit(ms);
    benchmark::RegisterBenchmark("editor_post", editorPost)->Unit(ms);
    benchmark::RegisterBenchmark("raw_post", rawPost)->Unit(ms);
    for (int order = 0; order < 4; ++order) {
        benchmark::RegisterBenchmark("editor_find_prefix",
                                     [](benchmark::State &state) { editorFindPrefix(state, false); })
            ->Arg(order)
            ->Unit(ms);
        benchmark::RegisterBenchmark("raw_find_prefix", rawFindPrefix)->Arg(order)->Unit(ms);
        benchmark::RegisterBenchmark("editor_find_prefix_first",
                                     [](benchmark::State &state) { editorFindPrefix(state, true); })
            ->Arg(order)
            ->Unit(ms);
    }
    benchmark::RegisterBenchmark("editor_find_contains", editorFindContains)->Unit(ms);
    benchmark::RegisterBenchmark("editor_find_other_field_key", [](benchmark::State &state) {
        editorFindOtherField(state, true);
    })->Unit(ms);
    benchmark::RegisterBenchmark("editor_find_other_field", [](benchmark::State &state) {
        editorFindOtherField(state, false);
    })->Unit(ms);
    benchmark::RegisterBenchmark("raw_find_contains", rawFindContains)->Unit(ms);
    benchmark::RegisterBenchmark("editor_new_record", editorNewRecord)->ArgsProduct({{0, 1}, {0, 1}})->Unit(ms);
    std::optional<vocab::bench::BenchServer> server;
    try {
        server.emplace(kRecords);
    } catch (const vocab::Failure &failure) {
        std::fprintf(stderr, "server first screen left out: %s\n", qPrintable(failure.message()));
    }
    if (server) {
        auto &base = *server;
        benchmark::RegisterBenchmark("editor_first_screen_server",
                                     [&base](benchmark::State &state) { editorFirstScreenOnServer(state, base); })
            ->Iterations(kServerFirstScreens)
            ->Unit(ms);
        benchmark::RegisterBenchmark("raw_first_screen_server",
                                     [&base](benchmark::State &state) { rawFirstScreenOnServer(state, base); })
            ->Iterations(kServerFirstScreens)
            ->Unit(ms);
    }
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
