// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program's start-up run under the FirstPaintProbe: the same start-up its main() runs, with
// the probe watching Form1, counting the expiries of Form1's timers (vocab::frame::Timer) and
// timing a strip's ticks, which then draw the benchmark's positions.

#include "bench/first_paint_probe.h"
#include "bench/tick_positions.h"

#include "shared/frame/startup.h"
#include "shared/frame/timer.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace vocab::bench {

inline void connectTimers(QWidget &mainWindow, std::function<void()> fired)
{
    for (vocab::frame::Timer *timer : mainWindow.findChildren<vocab::frame::Timer *>())
        QObject::connect(timer, &vocab::frame::Timer::timeout, timer, fired);
}

// A strip's Timer1 at the interval asked, with the probe's callback after each of its ticks and
// POSITIONS moved on to the next tick's; none for a program without a Timer1.
template <class TForm1>
FirstPaintProbe::TickConnector tickTimer(TForm1 *&form1, std::optional<PositionClock> &positions)
{
    if constexpr (requires { form1->Timer1->setInterval(1u); }) {
        return [&form1, &positions](QWidget &, int intervalMs, std::function<void()> ticked) {
            positions->advance();
            form1->Timer1->setInterval(quint32(intervalMs));
            QObject::connect(form1->Timer1, &vocab::frame::Timer::timeout, form1->Timer1,
                             [ticked = std::move(ticked), &positions] {
                                 ticked();
                                 positions->advance();
                             });
        };
    } else {
        return {};
    }
}

template <class TForm1, class TForm2, class... Form2Args>
int runProbedProgram(int &argc, char **argv, TForm1 *&form1, TForm2 *&form2, Form2Args &&...form2Args)
{
    ProbeApplication application(argc, argv);
    std::optional<PositionClock> positions;
    FirstPaintProbe probe(
        application, [&form1]() -> QWidget * { return form1; }, connectTimers, tickTimer(form1, positions));
    if constexpr (std::is_constructible_v<TForm1, vocab::strip_tick::RandomSource::Clock>) {
        // The ticks draw the benchmark's positions: the start-up draw the first of them.
        if (probe.ticksAsked() > 0) {
            positions.emplace(quint32(probe.tickRecords()), probe.ticksAsked() + 1);
            return vocab::frame::runMadeForms(std::make_unique<TForm1>(positions->clock()), form1, form2,
                                              std::forward<Form2Args>(form2Args)...);
        }
    }
    return vocab::frame::runForms(form1, form2, std::forward<Form2Args>(form2Args)...);
}

} // namespace vocab::bench
