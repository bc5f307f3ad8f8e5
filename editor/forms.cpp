/*
 * Defines the two window pointers, null until something sets them.
 */
#include "editor/forms.h"

namespace vocab::vocedit {

TForm1 *Form1 = nullptr;
vocab::frame::TForm2 *Form2 = nullptr;

} // namespace vocab::vocedit
