// vocedit_probe: vocedit's start-up under the FirstPaintProbe.

#include "bench/probed_program.h"

#include "editor/editor_window.h"
#include "editor/forms.h"

#include "shared/frame/help_window.h"

int main(int argc, char **argv)
{
    return vocab::bench::runProbedProgram(argc, argv, vocab::vocedit::Form1, vocab::vocedit::Form2);
}
