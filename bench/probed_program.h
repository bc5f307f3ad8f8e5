#pragma once
// A program's start-up run under the FirstPaintProbe: the same start-up its main() runs, with
// the probe watching Form1, counting the expiries of Form1's timers (vocab::frame::Timer) and
// timing a strip's ticks.

#include "bench/first_paint_probe.h"

#include "shared/frame/startup.h"
#include "shared/frame/timer.h"

#include <QWidget>

#include <functional>
#include <utility>

namespace vocab::bench {

inline void connectTimers(QWidget &mainWindow, std::function<void()> fired)
{
    for (vocab::frame::Timer *timer : mainWindow.findChildren<vocab::frame::Timer *>())
        QObject::connect(timer, &vocab::frame::Timer::timeout, timer, fired);
}

// A strip's Timer1 at the interval asked, with the probe's callback after each of its ticks;
// none for a program without a Timer1.
template <class TForm1>
FirstPaintProbe::TickConnector tickTimer(TForm1 *&form1)
{
    if constexpr (requires { form1->Timer1->setInterval(1u); }) {
        return [&form1](QWidget &, int intervalMs, std::function<void()> ticked) {
            form1->Timer1->setInterval(quint32(intervalMs));
            QObject::connect(form1->Timer1, &vocab::frame::Timer::timeout, form1->Timer1, ticked);
        };
    } else {
        return {};
    }
}

template <class TForm1, class TForm2, class... Form2Args>
int runProbedProgram(int &argc, char **argv, TForm1 *&form1, TForm2 *&form2, Form2Args &&...form2Args)
{
    ProbeApplication application(argc, argv);
    FirstPaintProbe probe(application, [&form1]() -> QWidget * { return form1; }, connectTimers,
                          tickTimer(form1));
    return vocab::frame::runForms(form1, form2, std::forward<Form2Args>(form2Args)...);
}

} // namespace vocab::bench
