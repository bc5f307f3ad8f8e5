// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MainWindow: the base of every program's Form1. Closing it by any route (close box, system
// menu, Alt+F4, close()) does not hide it but requests the end of the program, which takes
// effect once control is back in the event loop.

#include <QWidget>

class QCloseEvent;

namespace vocab::frame {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

// Requests the end of the program: every running event loop, nested ones (message boxes)
// included, stops once control returns to it; a request made before the event loop runs ends
// the program right after the main window has appeared. The running handler goes on to its end.
void requestEnd();
// Whether the end has been requested since the program (or clearEndRequest) started.
bool endRequested();
// Forgets a request; runForms starts with this. Tests call it after a case that requested the
// end: a request made while a loop ran keeps Qt refusing every new event loop (a message box
// would return at once) until then.
void clearEndRequest();

// Close the main window: what handlers call to end the program (the same as form1.close()).
void closeMainWindow(QWidget &form1);

} // namespace vocab::frame
