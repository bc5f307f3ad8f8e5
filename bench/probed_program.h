#pragma once
// A program's start-up run under the FirstPaintProbe: the same start-up its main() runs, with
// the probe watching Form1 and counting the expiries of Form1's timers (vocab::frame::Timer).

#include "first_paint_probe.h"

#include "frame/startup.h"
#include "frame/timer.h"

#include <QWidget>

#include <functional>
#include <utility>

namespace vocab::bench {

inline void connectTimers(QWidget &mainWindow, std::function<void()> fired)
{
    for (vocab::frame::Timer *timer : mainWindow.findChildren<vocab::frame::Timer *>())
        QObject::connect(timer, &vocab::frame::Timer::timeout, timer, fired);
}

template <class TForm1, class TForm2, class... Form2Args>
int runProbedProgram(int &argc, char **argv, TForm1 *&form1, TForm2 *&form2, Form2Args &&...form2Args)
{
    ProbeApplication application(argc, argv);
    FirstPaintProbe probe(application, [&form1]() -> QWidget * { return form1; }, connectTimers);
    return vocab::frame::runForms(form1, form2, std::forward<Form2Args>(form2Args)...);
}

} // namespace vocab::bench
