// vocedit: the editor of the word table.

#include "editor/editor_window.h"
#include "editor/forms.h"

#include "shared/frame/help_window.h"
#include "shared/frame/startup.h"

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocab::vocedit::Form1, vocab::vocedit::Form2);
}
