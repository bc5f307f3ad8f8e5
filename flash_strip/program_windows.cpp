#include "flash_strip/program_windows.h"

namespace vocblink {

TForm1 *Form1 = nullptr;
vocab::frame::TForm2 *Form2 = nullptr;

} // namespace vocblink
