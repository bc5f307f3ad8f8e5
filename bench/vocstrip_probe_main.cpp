// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vocstrip_probe: vocstrip's start-up under the FirstPaintProbe.

#include "bench/probed_program.h"

#include "picture_strip/strip_window.h"

#include "shared/frame/help_window.h"
#include "shared/frame/program_windows.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocab::frame::Form1<vocab::vocstrip::TForm1>,
                                          vocab::frame::Form2);
}
