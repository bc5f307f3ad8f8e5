#include "picture_strip/program_windows.h"

namespace vocab::vocstrip {

TForm1 *Form1 = nullptr;
vocab::frame::TForm2 *Form2 = nullptr;

} // namespace vocab::vocstrip
