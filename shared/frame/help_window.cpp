#include "frame/help_window.h"

namespace vocab::frame {

TForm2::TForm2(QPoint place)
    : Memo1(new Memo(this))
{
    move(place);
}

void TForm2::FormCreate()
{
}

void TForm2::showHelp()
{
}

} // namespace vocab::frame
