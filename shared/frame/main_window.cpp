// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace vocab::frame {
namespace {

bool g_endRequested = false;
// Set when requestEnd stopped running loops outside the program's main loop: Qt then refuses
// every new loop until its main loop has run once more.
bool g_qtStopPending = false;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window stays as it is until the program ends; nothing may refuse the request.
    event->ignore();
    requestEnd();
}

void requestEnd()
{
    g_endRequested = true;
    // Stops every running event loop of the thread, the nested loops of open message boxes
    // included. Before any loop runs there is nothing to stop: runEventLoop looks at the flag.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
        g_qtStopPending = true;
    }
}

bool endRequested()
{
    return g_endRequested;
}

void clearEndRequest()
{
    g_endRequested = false;
    if (g_qtStopPending && QCoreApplication::instance() && QThread::currentThread()->loopLevel() == 0) {
        // Running the main loop once is the one public way to withdraw Qt's stop request.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    g_qtStopPending = false;
}

void closeMainWindow(QWidget &form1)
{
    form1.close();
}

} // namespace vocab::frame
