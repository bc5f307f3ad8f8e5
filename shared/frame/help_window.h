// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm2: the "Help & About" window every program builds at start-up. It shows "read.me",
// loaded once at creation, aqua on navy, read-only; the help command shows it without blocking
// the main window, and closing it only hides it.

#include "shared/frame/memo.h"

#include <QPoint>
#include <QString>
#include <QWidget>

namespace vocab::frame {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // PLACE: the outer top-left corner on the screen (the flash strip passes 213, 153).
    explicit TForm2(QPoint place = {192, 114});

    // Creation handler: loads the file OpenDialog1FileName names into Memo1 (loadMemoFile).
    void FormCreate();
    // The help command: visible (where it was last, as it was left), in front, active. Never
    // modal and never a second window.
    void showHelp();

    Memo *const Memo1;
    QString OpenDialog1FileName = QStringLiteral("read.me");
};

} // namespace vocab::frame
