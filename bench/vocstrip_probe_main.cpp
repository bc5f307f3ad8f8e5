// vocstrip_probe: vocstrip's start-up under the FirstPaintProbe.

#include "probed_program.h"

#include "program_windows.h"
#include "strip_window.h"

#include "frame/help_window.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocstrip::Form1, vocstrip::Form2);
}
