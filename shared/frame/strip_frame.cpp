/*
 * Keeps the given design in the strip's main window and hands the system's hit-test answers back
 * unchanged.
 */
#include "frame/strip_frame.h"

#include "store/table.h"

namespace vocab::frame {

StripFrame::StripFrame(const StripDesign &design, QWidget *parent)
    : MainWindow(parent)
    , m_design(design)
{
}

int borderDragHitTest(int systemAnswer)
{
    return systemAnswer;
}

void showTimeCheck(vocab::store::Table &, QWidget &)
{
}

} // namespace vocab::frame
