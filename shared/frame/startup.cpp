// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/startup.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace vocab::frame::detail {
namespace {

// How long an end requested at start-up waits for a window the system never exposes (a
// minimised start, for one).
constexpr int kAppearanceWaitMs = 2000;

void endSoon()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

// Ends the event loop once the window it watches has been exposed and painted.
class EndWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            endSoon();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void prepareApplication()
{
    clearEndRequest();
    // Hiding the help window or closing a message box must never end the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

int runEventLoop(QWidget &form1)
{
    // A request from the start-up (the show-time check) came before any loop could stop: the
    // program ends right after its main window has appeared.
    if (endRequested()) {
        QWindow *window = form1.windowHandle();
        if (window && window->isExposed()) {
            endSoon();
        } else {
            if (window)
                window->installEventFilter(new EndWhenExposed(&form1));
            QTimer::singleShot(kAppearanceWaitMs, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
    }
    return QApplication::exec();
}

} // namespace vocab::frame::detail
