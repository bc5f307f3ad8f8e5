#include "frame/main_window.h"

#include <QCloseEvent>

namespace vocab::frame {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void requestEnd()
{
}

bool endRequested()
{
    return false;
}

void clearEndRequest()
{
}

void closeMainWindow(QWidget &form1)
{
    form1.close();
}

} // namespace vocab::frame
