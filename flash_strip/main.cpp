// vocblink: the flash strip of the vocabulary kit.

#include "flash_strip/flash_window.h"
#include "flash_strip/program_windows.h"

#include "shared/frame/help_window.h"
#include "shared/frame/startup.h"

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocab::vocblink::Form1, vocab::vocblink::Form2,
                                    QPoint(213, 153));
}
