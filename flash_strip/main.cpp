// vocblink: the flash strip of the vocabulary kit.

#include "flash_window.h"
#include "program_windows.h"

#include "frame/help_window.h"
#include "frame/startup.h"

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocblink::Form1, vocblink::Form2,
                                    QPoint(213, 153));
}
