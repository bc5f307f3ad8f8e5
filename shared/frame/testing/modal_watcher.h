// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ModalWatcher: the eyes of a stand-in user in a widget test. A modal dialog runs an event loop
// of its own and holds the test until it closes, so the user looks at the screen every few
// milliseconds from a timer instead, and answers what it finds there.

#include <QApplication>
#include <QObject>
#include <QTimer>

namespace vocab::frame::testing {

class ModalWatcher : public QObject {
protected:
    ModalWatcher();

    // The active modal dialog when it is a DIALOG and on the screen, nullptr otherwise.
    template <class Dialog>
    static Dialog *activeModal()
    {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

private:
    // One look at the screen.
    virtual void look() = 0;

    QTimer m_look;
};

} // namespace vocab::frame::testing
