// vocedit_probe: vocedit's start-up under the FirstPaintProbe.

#include "probed_program.h"

#include "editor_window.h"
#include "forms.h"

#include "frame/help_window.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocedit::Form1, vocedit::Form2);
}
