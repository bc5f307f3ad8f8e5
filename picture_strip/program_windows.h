#pragma once
// The program-wide references to vocstrip's two windows. main() hands them to the start-up,
// which sets them for the whole run; handlers reach the help window through Form2.

namespace vocab::frame {
class TForm2;
}

namespace vocab::vocstrip {

class TForm1;

extern TForm1 *Form1;
extern vocab::frame::TForm2 *Form2;

} // namespace vocab::vocstrip
