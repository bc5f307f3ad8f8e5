// vocstrip_probe: vocstrip's start-up under the FirstPaintProbe.

#include "bench/probed_program.h"

#include "picture_strip/program_windows.h"
#include "picture_strip/strip_window.h"

#include "shared/frame/help_window.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocab::vocstrip::Form1, vocab::vocstrip::Form2);
}
