// vocblink_probe: vocblink's start-up under the FirstPaintProbe, its help window placed as
// vocblink places it.

#include "probed_program.h"

#include "flash_window.h"
#include "program_windows.h"

#include "frame/help_window.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocblink::Form1, vocblink::Form2,
                                          QPoint(213, 153));
}
