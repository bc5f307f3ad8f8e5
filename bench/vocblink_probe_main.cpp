// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vocblink_probe: vocblink's start-up under the FirstPaintProbe, its help window placed as
// vocblink places it.

#include "bench/probed_program.h"

#include "flash_strip/flash_window.h"

#include "shared/frame/help_window.h"
#include "shared/frame/program_windows.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocab::frame::Form1<vocab::vocblink::TForm1>, vocab::frame::Form2,
                                          QPoint(213, 153));
}
