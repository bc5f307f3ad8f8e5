// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tick_floor_window: the floor of the running strips' tick, a window with one label that shows
// the words raw SQLite draws (RawSqliteTick) at every tick of a timer, probed as the strips are
// (--ticks COUNT RECORDS, see FirstPaintProbe): the least a tick needs, its repaint included.
// The base is the benchmarks' own of RECORDS records. Its start-up is no floor of anything: it
// links SQLite, which the start-up floors must not.

#include "bench/bench_bases.h"
#include "bench/first_paint_probe.h"
#include "bench/raw_tick.h"
#include "bench/tick_positions.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

int main(int argc, char **argv)
{
    vocab::bench::ProbeApplication application(argc, argv);
    QWidget window;
    auto *const label = new QLabel(QStringLiteral("word"), &window);
    QTimer timer;
    std::optional<vocab::bench::PositionClock> positions;
    std::unique_ptr<vocab::bench::RawSqliteTick> tick;
    vocab::bench::FirstPaintProbe *probeSeen = nullptr;
    vocab::bench::FirstPaintProbe probe(
        application, [&window] { return &window; }, {},
        [&](QWidget &, int intervalMs, std::function<void()> ticked) {
            const int records = probeSeen->tickRecords();
            positions.emplace(quint32(records), probeSeen->ticksAsked() + 1);
            positions->advance();
            tick = std::make_unique<vocab::bench::RawSqliteTick>(
                QDir(vocab::bench::benchBase(records)).filePath(QStringLiteral("enru.db")), positions->clock());
            QObject::connect(&timer, &QTimer::timeout, &timer, [&, ticked = std::move(ticked)] {
                const auto [english, russian] = (*tick)();
                label->setText(english + QStringLiteral("  ") + russian);
                label->adjustSize();
                ticked();
                positions->advance();
            });
            timer.start(intervalMs);
        });
    probeSeen = &probe;
    window.show();
    return vocab::bench::ProbeApplication::exec();
}
