// vocblink_probe: vocblink's start-up under the FirstPaintProbe, its help window placed as
// vocblink places it.

#include "bench/probed_program.h"

#include "flash_strip/flash_window.h"
#include "flash_strip/program_windows.h"

#include "shared/frame/help_window.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocab::vocblink::Form1, vocab::vocblink::Form2,
                                          QPoint(213, 153));
}
