// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start-up every program's main() runs: build Form1 and run its creation handler, build
// Form2 and run its creation handler, run Form1's show handler where it has one, show Form1,
// serve events until the end is requested, destroy both windows.

#include "shared/frame/handler.h"
#include "shared/frame/main_window.h"
#include "shared/frame/platform_choice.h"
#include "shared/frame/start_options.h"

#include <QApplication>

#include <memory>
#include <utility>

namespace vocab::frame {

namespace detail {
// Settings of the application object that the start-up relies on (only an end request ends
// the program, never the last window closing).
void prepareApplication();
// The event loop; when the end was requested before it started, it ends as soon as FORM1 has
// appeared on the screen. Returns the exit code.
int runEventLoop(QWidget &form1);
} // namespace detail

// Runs the start-up with an existing QApplication and MADEFORM1, Form1 built but not yet
// created (a benchmark builds it with a clock of its own). FORM2ARGS are passed to TForm2's
// constructor (the flash strip passes its help window's place). FORM1 and FORM2 stay valid until
// the event loop has ended; then both windows are destroyed and the references set to nullptr.
template <class TForm1, class TForm2, class... Form2Args>
int runMadeForms(std::unique_ptr<TForm1> madeForm1, TForm1 *&form1, TForm2 *&form2, Form2Args &&...form2Args)
{
    detail::prepareApplication();
    std::unique_ptr<TForm1> ownForm1(form1 = madeForm1.release());
    runGuarded([&] { form1->FormCreate(); });
    std::unique_ptr<TForm2> ownForm2(form2 = new TForm2(std::forward<Form2Args>(form2Args)...));
    runGuarded([&] { form2->FormCreate(); });
    if constexpr (requires { form1->FormShow(); })
        runGuarded([&] { form1->FormShow(); });
    form1->show();
    const int exitCode = detail::runEventLoop(*form1);
    ownForm2.reset();
    form2 = nullptr;
    ownForm1.reset();
    form1 = nullptr;
    return exitCode;
}

// The same with Form1 built by its default constructor.
template <class TForm1, class TForm2, class... Form2Args>
int runForms(TForm1 *&form1, TForm2 *&form2, Form2Args &&...form2Args)
{
    return runMadeForms(std::make_unique<TForm1>(), form1, form2, std::forward<Form2Args>(form2Args)...);
}

// The whole program: reads the command line (--help ends here, before any display is needed),
// chooses the window system, builds the QApplication, then runForms.
template <class TForm1, class TForm2, class... Form2Args>
int runProgram(int &argc, char **argv, TForm1 *&form1, TForm2 *&form2, Form2Args &&...form2Args)
{
    const StartOptions options = readStartOptions(argc, argv);
    if (options.exitCode)
        return *options.exitCode;
    choosePlatform();
    QApplication application(argc, argv);
    if (const std::optional<int> exitCode = applyStartOptions(options))
        return *exitCode;
    return runForms(form1, form2, std::forward<Form2Args>(form2Args)...);
}

} // namespace vocab::frame
