// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Find as you type on a real X server (DISPLAY; scripts/bench starts Xvfb with openbox): the
// last letter of a word typed into the editor's find box on 1,000,000 records, in each of the
// four sort orders, timed from the delivery of its key event to the end of the window's repaint
// that shows the found record and flushes it to the X server; beside the floor, a bare window
// with a line edit whose typing sets a label's text, timed the same way. The key events are
// posted to the event loop as the X connection's events reach it, and the time runs in the
// same ProbeApplication that times the strips' ticks, so both figures end at the same moment:
// the backing store's flush of the window.

#include "bench/bench_bases.h"
#include "bench/editor_driver.h"
#include "bench/probe_application.h"
#include "bench/run_benchmarks.h"
#include "editor/data_grid.h"
#include "editor/find_box.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

using vocab::bench::ProbeApplication;

constexpr int kRecords = 1000000;
constexpr int kPaintWaitMs = 5000;

ProbeApplication &application()
{
    return *static_cast<ProbeApplication *>(QCoreApplication::instance());
}

// Everything the window has pending painted and flushed, so that a timed key starts from rest.
void settle(QWidget &window)
{
    QCoreApplication::sendPostedEvents();
    window.repaint();
    QCoreApplication::processEvents();
}

// KEY (a digit) typed into BOX as the X server's key would arrive, through the event loop: the
// nanoseconds from the key's delivery to the end of the repaint it asked for. BOX's textEdited
// marks the key as the timed event.
qint64 keyToPaint(QLineEdit &box, QChar digit)
{
    const auto key = Qt::Key(Qt::Key_0 + digit.digitValue());
    const std::size_t before = application().tickNanoseconds().size();
    QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(digit)));
    QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(digit)));
    const QDeadlineTimer deadline(kPaintWaitMs);
    while (application().tickNanoseconds().size() == before) {
        if (deadline.hasExpired())
            throw std::runtime_error("the key was never painted");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return application().tickNanoseconds().back();
}

void markTypedKeys(QLineEdit &box)
{
    QObject::connect(&box, &QLineEdit::textEdited, &box, [] { application().markTick(); });
}

void shownActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("the window did not become active");
}

// Arg: the sort order, as the four buttons give it.
void editorFindKey(benchmark::State &state)
{
    try {
        std::unique_ptr<vocab::vocedit::TForm1> form = vocab::bench::startedEditor();
        QPushButton *const buttons[] = {form->Button3, form->Button4, form->Button5, form->Button6};
        QTest::mouseClick(buttons[state.range(0)], Qt::LeftButton);
        QTest::keyClick(form->DBGrid1, Qt::Key_F, Qt::ControlModifier);
        QLineEdit &box = *vocab::bench::finder(*form).box()->textBox();
        markTypedKeys(box);
        // The step warm: the order's milestones taken and the grid's fonts and glyphs cached by
        // a find of each word before the timed ones.
        const auto find = [&box, &form](const QString &word) {
            box.setText(word.chopped(1));
            settle(*form);
            return keyToPaint(box, word.back());
        };
        for (int round = 0; round < 2; ++round)
            find(vocab::bench::farWord(int(state.range(0)), round));
        int round = 0;
        for (auto _ : state) {
            state.SetIterationTime(double(find(vocab::bench::farWord(int(state.range(0)), round++))) / 1e9);
            if (form->DataSource1.currentRow() == 0 || !vocab::bench::finder(*form).box()->status().isEmpty())
                throw std::runtime_error("the find box did not reach the word");
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
    }
}

// The floor: a line edit and a label in a bare window.
void floorKey(benchmark::State &state)
{
    try {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QLineEdit;
        auto *label = new QLabel;
        layout->addWidget(box);
        layout->addWidget(label);
        QObject::connect(box, &QLineEdit::textEdited, label, &QLabel::setText);
        markTypedKeys(*box);
        window.resize(800, 600);
        shownActive(window);
        box->setFocus();
        int round = 0;
        for (auto _ : state) {
            const QString word = vocab::bench::farWord(1, round++);
            box->setText(word.chopped(1));
            label->setText(box->text());
            settle(window);
            state.SetIterationTime(double(keyToPaint(*box, word.back())) / 1e9);
            if (label->text() != word)
                throw std::runtime_error("the label does not show the typed word");
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("find_as_you_type_bench: the windows need an X server: set DISPLAY (scripts/bench starts Xvfb)\n",
                   stderr);
        return 1;
    }
    // scripts/bench runs every benchmark offscreen; this one is about the X server's part.
    qputenv("QT_QPA_PLATFORM", "xcb");
    ProbeApplication app(argc, argv);
    app.startTimingTicks();
    // The editor reads its locator file from the current directory.
    const vocab::bench::EditorRunDirectory run(QDir(vocab::bench::benchBase(kRecords)).absolutePath());
    for (int order = 0; order < 4; ++order)
        benchmark::RegisterBenchmark("find_as_you_type_x/editor", editorFindKey)
            ->Arg(order)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("find_as_you_type_x/floor", floorKey)->UseManualTime()->Unit(benchmark::kMillisecond);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
