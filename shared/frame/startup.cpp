#include "frame/startup.h"

#include <QTimer>

namespace vocab::frame::detail {

void prepareApplication()
{
    clearEndRequest();
    // Hiding the help window or closing a message box must never end the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

int runEventLoop()
{
    // A request from the start-up (the show-time check) came before any loop could stop: let
    // the loop show the main window first, then stop it.
    if (endRequested())
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}

} // namespace vocab::frame::detail
