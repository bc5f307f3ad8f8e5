// vocstrip: the picture strip of the vocabulary kit.

#include "program_windows.h"
#include "strip_window.h"

#include "frame/help_window.h"
#include "frame/startup.h"

int main(int argc, char **argv)
{
    return vocab::frame::runProgram(argc, argv, vocstrip::Form1, vocstrip::Form2);
}
