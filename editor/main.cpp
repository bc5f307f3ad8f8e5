// vocedit: the editor of the word table.

#include "editor_window.h"
#include "forms.h"

#include "frame/help_window.h"
#include "frame/startup.h"

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocedit::Form1, vocedit::Form2);
}
