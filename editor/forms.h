#pragma once
// The program's two windows, reachable from every handler for the whole run (the start-up sets
// them; tests set them to the windows they build).

namespace vocab::frame {
class TForm2;
}

namespace vocab::vocedit {

class TForm1;

extern TForm1 *Form1;
extern vocab::frame::TForm2 *Form2;

} // namespace vocab::vocedit
